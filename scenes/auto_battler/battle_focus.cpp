/*
 * Turns the state of the game into the camera's focus on each update: a running fight comes before
 * an open shop, and placing is what remains.
 */
#include "scenes/auto_battler/battle_focus.h"

#include "auto_battler/game_manager.h"
#include "auto_battler/user_interface_manager.h"

namespace Ormund::battle_scene {

void BattleFocus::update() {
  GameManager* game = GameManager::Instance();
  UserInterfaceManager* ui = UserInterfaceManager::Instance();
  if (!framing || !game || !ui) return;
  framing->focus = game->InCombat() ? kFight : ui->ShopMenu().isActive ? kShopping : kPlacing;
}

}  // namespace Ormund::battle_scene
