/*
 * Bundles the shop, army, round, winner, tooltip and synergy widgets behind one singleton, so that
 * game code can change the interface without holding its parts. Texts, prefabs and parents come in
 * through the setters, and panels can be filled through their mutable accessors. After that awake
 * validates, CreateShopSlots builds the slots, and the update, open and close methods act on what
 * is stored.
 */
#pragma once
// Owns the references to every auto-battler panel and text and offers one
// operation per text or panel.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "auto_battler/menu_object.h"
#include "auto_battler/pawn_stats.h"
#include "services/singleton/singleton.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class ShopSlot;
class Synergy;

class UserInterfaceManager : public Singleton<UserInterfaceManager> {
  ENGINE_COMPONENT(UserInterfaceManager)
 public:
  // Copied into _shopSlotCount by awake, which makes it the number of slots the shop starts with.
  static constexpr std::int32_t DefaultShopSlotCount = 5;

  void awake() override;
  virtual void UpdateCurrentGoldText(std::int32_t amount);
  virtual void CreateShopSlots();
  virtual void DisplayNewShopLineUp(const std::vector<PawnStatsPtr>& newPawns);
  virtual void ToggleShopMenu();
  virtual void OpenShopMenu();
  virtual void CloseShopMenu();
  // Neither value is clamped, so an oversized army shows as, say, "6 / 5 Active Units" in the over
  // colour.
  virtual void UpdateArmyCountDisplay(std::int32_t currentArmySize, std::int32_t maxArmySize);
  virtual void UpdateCurrentLevelText(std::int32_t currentLevel);
  virtual void UpdateCurrentExpText(std::int32_t currentExp, std::int32_t maxExp);
  virtual void UpdateWinnerMessageText(const std::string& message);
  virtual void UpdateCurrentRoundText(std::int32_t round);
  virtual void OpenDesktopTooltip(const Synergy& synergy);
  virtual void CloseDesktopTooltip();

  engine::Ref<engine::GameObject> ShopSlotPrefab() const { return _shopSlotPrefab; }
  engine::Ref<engine::Transform> ShopSlotGrid() const { return _shopSlotGrid; }
  // The panel accessors return a mutable reference because the MenuObjects live inside this
  // component and have no setter. Callers change the stored panel itself, and the reference must
  // not outlive the component.
  MenuObject& ShopMenu() { return _shopMenu; }
  std::int32_t ShopSlotCount() const { return _shopSlotCount; }
  // Empty until CreateShopSlots has run.
  const std::vector<engine::Ref<ShopSlot>>& ShopSlots() const { return _shopSlots; }
  engine::Ref<engine::Text> CurrentLevelText() const { return _currentLevelText; }
  engine::Ref<engine::Text> CurrentExpText() const { return _currentExpText; }
  engine::Ref<engine::Text> CurrentGoldText() const { return _currentGoldText; }
  MenuObject& TrashPanel() { return _trashPanel; }
  MenuObject& StatsPanel() { return _statsPanel; }
  MenuObject& TooltipPanelDesktop() { return _tooltipPanelDesktop; }
  engine::Ref<engine::Text> TooltipName() const { return _tooltipName; }
  engine::Ref<engine::Text> TooltipText() const { return _tooltipText; }
  MenuObject& SynergyPanel() { return _synergyPanel; }
  engine::Ref<engine::GameObject> SynergyWidgetPrefab() const { return _synergyWidgetPrefab; }
  engine::Ref<engine::GameObject> SynergyBubblePrefab() const { return _synergyBubblePrefab; }
  MenuObject& ArmyCountDisplay() { return _armyCountDisplay; }
  engine::Ref<engine::Text> ArmyCountText() const { return _armyCountText; }
  MenuObject& WinnerMessagePanel() { return _winnerMessagePanel; }
  engine::Ref<engine::Text> WinnerMessageText() const { return _winnerMessageText; }
  engine::Ref<engine::Text> CurrentRoundText() const { return _currentRoundText; }
  engine::Ref<engine::Transform> PawnHealthbarCanvas() const { return _pawnHealthbarCanvas; }

  // Authoring: the scene builder sets every reference before the first awake.
  void SetShopSlotPrefab(engine::Ref<engine::GameObject> t) { _shopSlotPrefab = t; }
  void SetShopSlotGrid(engine::Ref<engine::Transform> t) { _shopSlotGrid = t; }
  void SetCurrentLevelText(engine::Ref<engine::Text> t) { _currentLevelText = t; }
  void SetCurrentExpText(engine::Ref<engine::Text> t) { _currentExpText = t; }
  void SetCurrentGoldText(engine::Ref<engine::Text> t) { _currentGoldText = t; }
  void SetTooltipName(engine::Ref<engine::Text> t) { _tooltipName = t; }
  void SetTooltipText(engine::Ref<engine::Text> t) { _tooltipText = t; }
  void SetSynergyWidgetPrefab(engine::Ref<engine::GameObject> t) { _synergyWidgetPrefab = t; }
  void SetSynergyBubblePrefab(engine::Ref<engine::GameObject> t) { _synergyBubblePrefab = t; }
  void SetArmyCountText(engine::Ref<engine::Text> t) { _armyCountText = t; }
  void SetWinnerMessageText(engine::Ref<engine::Text> t) { _winnerMessageText = t; }
  void SetCurrentRoundText(engine::Ref<engine::Text> t) { _currentRoundText = t; }
  void SetPawnHealthbarCanvas(engine::Ref<engine::Transform> t) { _pawnHealthbarCanvas = t; }

  // Stays 0 until awake assigns the default, so creating slots before that would build none.
  std::int32_t _shopSlotCount = 0;
  // The three army count colours are public fields without setters. All start as (1, 1, 1, 1), so
  // the states look alike until they are given colours of their own.
  glm::vec4 normalColor{1.0f};
  glm::vec4 overArmySizeColor{1.0f};
  glm::vec4 underArmySizeColor{1.0f};

  // Hands the visitor every Ref, the slot list and the panels, which hold references of their own.
  // A field added below has to be chained here too.
  void visitRefs(engine::RefVisitor& v) override {
    v(_shopSlotPrefab)(_shopSlotGrid)(_shopMenu)(_shopSlots)(_currentLevelText)(_currentExpText)(_currentGoldText)(
        _trashPanel)(_statsPanel)(_tooltipPanelDesktop)(_tooltipName)(_tooltipText)(_synergyPanel)(
        _synergyWidgetPrefab)(_synergyBubblePrefab)(_armyCountDisplay)(_armyCountText)(_winnerMessagePanel)(
        _winnerMessageText)(_currentRoundText)(_pawnHealthbarCanvas);
  }

 protected:
  // Logs and returns nothing, so a panel with absent references stays in place and the caller is
  // not told.
  void CheckPanel(const MenuObject& panel, const std::string& panelName) const;

  engine::Ref<engine::GameObject> _shopSlotPrefab;
  engine::Ref<engine::Transform> _shopSlotGrid;
  MenuObject _shopMenu;
  // Filled by CreateShopSlots in the order in which DisplayNewShopLineUp reads its pawns.
  std::vector<engine::Ref<ShopSlot>> _shopSlots;
  engine::Ref<engine::Text> _currentLevelText;
  engine::Ref<engine::Text> _currentExpText;
  engine::Ref<engine::Text> _currentGoldText;
  MenuObject _trashPanel;
  MenuObject _statsPanel;
  MenuObject _tooltipPanelDesktop;
  engine::Ref<engine::Text> _tooltipName;
  engine::Ref<engine::Text> _tooltipText;
  // The synergy panel and the two synergy prefabs are stored and handed out here, but no method of
  // this class operates them.
  MenuObject _synergyPanel;
  engine::Ref<engine::GameObject> _synergyWidgetPrefab;
  engine::Ref<engine::GameObject> _synergyBubblePrefab;
  MenuObject _armyCountDisplay;
  engine::Ref<engine::Text> _armyCountText;
  MenuObject _winnerMessagePanel;
  engine::Ref<engine::Text> _winnerMessageText;
  engine::Ref<engine::Text> _currentRoundText;
  // This class checks the canvas and hands it out but creates no health bars itself.
  engine::Ref<engine::Transform> _pawnHealthbarCanvas;
};

}  // namespace Ormund
