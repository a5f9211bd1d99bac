/*
 * Sets the engine's steps per frame on each update: the fight speed setting while a game manager
 * exists and is in combat, one step otherwise.
 */
#include "scenes/auto_battler/fight_speed.h"

#include "auto_battler/game_manager.h"
#include "engine/core/engine.h"
#include "services/settings/game_settings.h"

namespace Ormund::battle_scene {

void FightSpeed::update() {
  GameManager* game = GameManager::Instance();
  bool fighting = game && game->InCombat();
  engine::Engine::current().setStepsPerFrame(fighting ? services::GameSettings::current().fightSpeed : 1);
}

// Without this reset the last fight speed would outlast the component.
void FightSpeed::onDisable() { engine::Engine::current().setStepsPerFrame(1); }

}  // namespace Ormund::battle_scene
