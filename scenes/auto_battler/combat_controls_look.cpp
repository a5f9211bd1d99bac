/*
 * Sets the start button and its label from whether a fight is on, afresh on each update; with no
 * game it counts as ready.
 */
#include "scenes/auto_battler/combat_controls_look.h"

#include "auto_battler/game_manager.h"

namespace Ormund::battle_scene {

void CombatControlsLook::update() {
  const GameManager* game = GameManager::Instance();
  const bool fighting = game && game->InCombat();
  if (start) start->interactable = !fighting;
  if (startLabel) {
    startLabel->text = fighting ? fightingText : readyText;
    startLabel->tint = fighting ? idleLabelTint : glm::vec4(1.0f);
  }
}

}  // namespace Ormund::battle_scene
