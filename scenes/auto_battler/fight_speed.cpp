#include "scenes/auto_battler/fight_speed.h"

#include "auto_battler/game_manager.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/loop/engine.h"
#include "services/settings/game_settings.h"

namespace Ormund::battle_scene {

// Only the fight itself: from the first army wiped out, the leeway and the
// result keep their pace, so the result can be read at any speed.
void FightSpeed::update() {
  GameManager* game = GameManager::Instance();
  UserInterfaceManager* ui = UserInterfaceManager::Instance();
  bool fighting = game && game->InCombat() && !game->RoundIsEnding() && !(ui && ui->WinnerMessagePanel().isActive);
  engine::Engine::current().setStepsPerFrame(fighting ? services::GameSettings::current().fightSpeed : 1);
}

// Without this reset the last fight speed would outlast the component.
void FightSpeed::onDisable() { engine::Engine::current().setStepsPerFrame(1); }

}  // namespace Ormund::battle_scene
