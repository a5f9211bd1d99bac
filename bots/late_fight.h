#pragma once
// A late round's fight in the real auto-battler scene: the round's number on
// the interface, the strong bot's army at the top level, as many units as
// that allows, against the round's full enemy roster. Call it on the built
// scene; the fight has just begun.
#include "auto_battler/game_manager.h"
#include "auto_battler/gold_manager.h"
#include "bots/battle_bot.h"
#include "engine/loop/engine.h"

namespace battle_testing {

inline void beginLateFight(engine::Engine& engine, int round) {
  Ormund::GameManager& game = *Ormund::GameManager::Instance();
  game.SetCurrentRound(round - 1);
  game.IncreaseRoundCounter();
  Ormund::GoldManager::Instance()->GainGold(400);
  {
    BattleBot bot(engine);
    bot.prepare();
    bot.fillArmy();
  }
  game.BeginRound();
}

}  // namespace battle_testing
