/*
 * Changes the gold amount, refreshes its text and reports each non-zero change, with spending as a
 * negative number. awake sets the balance to 0, so starting gold has to be granted after it.
 */
#include "auto_battler/gold_manager.h"

#include "auto_battler/battle_feedback.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/user_interface_manager.h"

namespace Ormund {

void GoldManager::awake() {
  _uIManager = TakeSingleton<UserInterfaceManager>();
  _currentGold = 0;
}

// Refuses without changing anything when gold is short; the exact amount is enough, so 5 gold pays
// for 5.
bool GoldManager::SpendGold(std::int32_t amount) {
  if (_currentGold < amount) return false;
  _currentGold -= amount;
  _uIManager->UpdateCurrentGoldText(_currentGold);
  if (amount != 0) BattleFeedback::Report(BattleCue::Gold, nullptr, -amount);
  return true;
}

void GoldManager::GainGold(std::int32_t amount) {
  _currentGold += amount;
  _uIManager->UpdateCurrentGoldText(_currentGold);
  if (amount != 0) BattleFeedback::Report(BattleCue::Gold, nullptr, amount);
}

}  // namespace Ormund
