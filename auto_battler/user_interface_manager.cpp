/*
 * Writes game values into the interface's texts, opens and closes its panels, and fills the shop.
 * At start-up awake sets the slot count and logs references that are absent, but it stops nothing,
 * so the other methods still use them without a check. CreateShopSlots has to run after awake and
 * before DisplayNewShopLineUp, which hands one pawn to each slot.
 */
#include "auto_battler/user_interface_manager.h"

#include "auto_battler/shop_slot.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "auto_battler/synergy/synergy.h"

namespace Ormund {

// Tests each reference on its own, so one panel can log up to three errors. The shared tail names
// the game object that holds this script.
void UserInterfaceManager::CheckPanel(const MenuObject& panel, const std::string& panelName) const {
  const std::string tail = " menuobject in the UserInterfaceManager script located on the " + gameObject().name() +
                           ". Please set it before entering play.";
  if (!panel.menuTransform) engine::Log::error("No menu transform reference set for the " + panelName + tail);
  if (!panel.hiddenPosition) engine::Log::error("No hidden position reference set for the " + panelName + tail);
  if (!panel.activePosition) engine::Log::error("No active position reference set for the " + panelName + tail);
}

void UserInterfaceManager::awake() {
  // Overwrites whatever count was there before, so a different number of slots has to be assigned
  // after awake and before CreateShopSlots.
  _shopSlotCount = DefaultShopSlotCount;
  const std::string onObject = " " + gameObject().name() + ". Please set it before entering play.";
  const std::string fixed = " Please set it on the UserInterfaceManager script.";
  if (!_shopSlotPrefab)
    engine::Log::error("Please set a reference to the ShopSlotPrefab in the UserInterfaceManager script located on the" +
                       onObject);
  if (!_shopSlotGrid)
    engine::Log::error("Please set a reference to the ShopSlotGrid in the UserInterfaceManager script located on the" +
                       onObject);
  CheckPanel(_shopMenu, "ShopMenu");
  if (!_currentLevelText) engine::Log::error("No reference set for 'CurrentLevelText' text component." + fixed);
  if (!_currentExpText) engine::Log::error("No reference set for 'CurrentExpText' text component." + fixed);
  if (!_currentGoldText)
    engine::Log::error(
        "Please insert a reference to the text element that will display the players current gold on the "
        "UserInterfaceManager script" +
        fixed);
  CheckPanel(_trashPanel, "TrashPanel");
  CheckPanel(_statsPanel, "StatsPanel");
  CheckPanel(_tooltipPanelDesktop, "TooltipPanelDesktop");
  CheckPanel(_armyCountDisplay, "ArmyCountDisplay");
  if (!_armyCountText)
    engine::Log::error("Please set a reference to the text component 'ArmyCountText' in the UserInterfaceManager script" +
                       fixed);
  CheckPanel(_winnerMessagePanel, "WinnerMessagePanel");
  if (!_winnerMessageText)
    engine::Log::error(
        "Please set a reference to the text component 'WinnerMessageText' in the UserInterfaceManager script" + fixed);
  if (!_currentRoundText)
    engine::Log::error(
        "Please set a reference to the text component 'CurrentRoundText' in the UserInterfaceManager script" + fixed);
  if (!_pawnHealthbarCanvas)
    engine::Log::error("No PawnHealthBarCanvas reference set. Please set the canvas that will hold all pawn health "
                       "bars on the " +
                       gameObject().name() + ".");
}

void UserInterfaceManager::UpdateCurrentGoldText(std::int32_t amount) { _currentGoldText->text = std::to_string(amount); }

// Instantiates the prefab under the grid once per slot and keeps the components in order, so index
// 0 of _shopSlots belongs to the object named "Shop Slot 0". Entries are appended without clearing
// the list, so call this once to keep list and count equal.
void UserInterfaceManager::CreateShopSlots() {
  for (std::int32_t i = 0; i < _shopSlotCount; ++i) {
    engine::GameObject& slot = engine::instantiate(*_shopSlotPrefab, &*_shopSlotGrid);
    slot.setName("Shop Slot " + std::to_string(i));
    _shopSlots.emplace_back(slot.getComponent<ShopSlot>());
  }
}

// Both lookups use at(), which throws std::out_of_range if the slots were not created or newPawns
// is shorter than the slot count. Five slots and three pawns would set up slots 0 to 2 and throw
// at index 3; surplus pawns are ignored.
void UserInterfaceManager::DisplayNewShopLineUp(const std::vector<PawnStatsPtr>& newPawns) {
  for (std::int32_t i = 0; i < _shopSlotCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    _shopSlots.at(index)->Setup(newPawns.at(index));
  }
}

void UserInterfaceManager::ToggleShopMenu() { _shopMenu.Toggle(); }
void UserInterfaceManager::OpenShopMenu() { _shopMenu.Open(); }
void UserInterfaceManager::CloseShopMenu() { _shopMenu.Close(); }

void UserInterfaceManager::UpdateArmyCountDisplay(std::int32_t currentArmySize, std::int32_t maxArmySize) {
  _armyCountText->text = std::to_string(currentArmySize) + " / " + std::to_string(maxArmySize) + " Active Units";
  // With a limit of 4, 5 units give the over colour, 3 the under colour and exactly 4 the normal
  // one.
  _armyCountText->color = currentArmySize > maxArmySize   ? overArmySizeColor
                          : currentArmySize < maxArmySize ? underArmySizeColor
                                                          : normalColor;
}

void UserInterfaceManager::UpdateCurrentLevelText(std::int32_t currentLevel) {
  _currentLevelText->text = "Level " + std::to_string(currentLevel);
}

void UserInterfaceManager::UpdateCurrentExpText(std::int32_t currentExp, std::int32_t maxExp) {
  _currentExpText->text = std::to_string(currentExp) + " / " + std::to_string(maxExp) + " XP";
}

void UserInterfaceManager::UpdateWinnerMessageText(const std::string& message) { _winnerMessageText->text = message; }

void UserInterfaceManager::UpdateCurrentRoundText(std::int32_t round) {
  _currentRoundText->text = "Round " + std::to_string(round);
}

void UserInterfaceManager::OpenDesktopTooltip(const Synergy& synergy) {
  _tooltipName->text = synergy.name;
  // Units needed per buff step; a malformed asset with no steps shows no counts.
  const std::int32_t step = synergy.totalBuffSize > 0 ? synergy.totalSynergySize / synergy.totalBuffSize : 0;
  const std::string total = std::to_string(synergy.totalSynergySize);
  std::string body;
  // The array position is the tier, and its count is (tier + 1) * step: a total of 6 over 3 buffs
  // gives a step of 2 and the counts 2/6, 4/6 and 6/6.
  const std::string* tooltips[] = {&synergy.buffOneTooltip, &synergy.buffTwoTooltip, &synergy.buffThreeTooltip};
  for (int tier = 0; tier < 3; ++tier) {
    // An empty tooltip is skipped without shifting the others, so the third buff keeps its own
    // count even if the second has no text.
    if (tooltips[tier]->empty()) continue;
    // A tier written earlier already ended its line, so this extra newline leaves a blank line
    // between the two.
    if (tier > 0) body += "\n";
    body += std::to_string((tier + 1) * step) + "/" + total + ": " + *tooltips[tier] + "\n";
  }
  _tooltipText->text = body;
  _tooltipPanelDesktop.Open();
}

void UserInterfaceManager::CloseDesktopTooltip() { _tooltipPanelDesktop.Close(); }

}  // namespace Ormund
