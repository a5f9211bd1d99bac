// The screen interface: texts, the shop, controls, and the panels that jump
// between their shown and hidden markers.
#include <tuple>
#include <vector>

#include "auto_battler/game_manager.h"
#include "auto_battler/menu_object.h"
#include "auto_battler/shop_slot.h"
#include "auto_battler/stats_panel.h"
#include "auto_battler/trash_manager.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/auto_battler/synergy_label.h"
#include "auto_battler/synergy/synergy_widget.h"

namespace Ormund::battle_scene {
namespace {

using engine::TextAlign;

const glm::vec4 kPanel{0.08f, 0.09f, 0.12f, 0.88f};
const glm::vec4 kGoldColor{1.0f, 0.84f, 0.3f, 1.0f};

// A panel with its two markers beside it, starting at the shown or hidden one.
MenuObject Panel(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                 glm::vec2 shown, glm::vec2 hidden, glm::vec2 size, glm::vec4 color, bool startShown) {
  MenuObject menu;
  menu.activePosition = &UiBox(name + " Active Position", parent, anchor, shown, size, pivot).transform();
  menu.hiddenPosition = &UiBox(name + " Hidden Position", parent, anchor, hidden, size, pivot).transform();
  engine::Image& image = UiImage(name, parent, anchor, startShown ? shown : hidden, size, color, pivot);
  menu.menuTransform = &image.transform();
  menu.isActive = startShown;
  return menu;
}

engine::GameObject& MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                               glm::vec2 size, const std::string& label, glm::vec4 color, glm::vec2 pivot) {
  engine::Image& image = UiImage(name, parent, anchor, position, size, color, pivot);
  auto& button = image.gameObject().addComponent<engine::Button>();
  button.targetGraphic = &image;
  UiText("Label", &image.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, size, label, 20.0f);
  return image.gameObject();
}

engine::Ref<engine::GameObject> ShopSlotTemplate() {
  engine::GameObject& slot = engine::World::current().createTemplate("Shop Slot", true);
  Rect(slot).sizeDelta = {164.0f, 104.0f};
  auto& background = slot.addComponent<engine::Image>();
  background.color = {0.17f, 0.19f, 0.25f, 1.0f};
  slot.addComponent<engine::Button>().targetGraphic = &background;
  engine::Transform* t = &slot.transform();
  // A near-black band under the name: the rare blue and the epic purple are too dark for the slot's slate.
  UiImage("Header", t, {0.5f, 1.0f}, {0.0f, 0.0f}, {164.0f, 52.0f}, {0.03f, 0.035f, 0.05f, 1.0f}, {0.5f, 1.0f});
  engine::Image& icon = UiImage("Icon", t, {0.0f, 1.0f}, {8.0f, -8.0f}, {44.0f, 44.0f}, glm::vec4(1.0f), {0.0f, 1.0f});
  engine::Text& name = UiText("Name", t, {0.5f, 1.0f}, {26.0f, -26.0f}, {104.0f, 40.0f}, "", 18.0f, TextAlign::MiddleLeft);
  engine::Text& originClass = UiText("OriginClass", t, {0.5f, 0.0f}, {0.0f, 40.0f}, {156.0f, 24.0f}, "", 16.0f);
  originClass.color = {0.8f, 0.82f, 0.88f, 1.0f};
  engine::Text& cost = UiText("Cost", t, {1.0f, 0.0f}, {-8.0f, 4.0f}, {60.0f, 22.0f}, "", 18.0f, TextAlign::MiddleRight);
  Rect(cost.gameObject()).pivot = {1.0f, 0.0f};
  cost.color = kGoldColor;
  // The card's frame and the stripe under its header take the offer's quality colour.
  std::vector<engine::Ref<engine::Image>> marks;
  const glm::vec2 size = Rect(slot).sizeDelta;
  for (const auto& [anchor, pivot, edge] : {std::tuple{glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f), glm::vec2(size.x, 3.0f)},
                                            std::tuple{glm::vec2(0.5f, 0.0f), glm::vec2(0.5f, 0.0f), glm::vec2(size.x, 3.0f)},
                                            std::tuple{glm::vec2(0.0f, 0.5f), glm::vec2(0.0f, 0.5f), glm::vec2(3.0f, size.y)},
                                            std::tuple{glm::vec2(1.0f, 0.5f), glm::vec2(1.0f, 0.5f), glm::vec2(3.0f, size.y)}})
    marks.emplace_back(UiImage("Frame", t, anchor, {0.0f, 0.0f}, edge, glm::vec4(0.0f), pivot));
  marks.emplace_back(UiImage("Quality Stripe", t, {0.5f, 1.0f}, {0.0f, -52.0f}, {size.x, 2.0f}, glm::vec4(0.0f), {0.5f, 1.0f}));
  for (engine::Image* image : slot.getComponentsInChildren<engine::Image>(true))
    if (image != &background) image->raycastTarget = false;
  auto& offer = slot.addComponent<ShopSlot>();
  offer.SetTexts(&icon, &name, &originClass, &cost);
  offer.SetQualityMarks(std::move(marks));
  return slot;
}

// A bubble: child 0 the outline with its inner ring, child 1 the centre.
engine::Ref<engine::GameObject> BubbleTemplate() {
  engine::GameObject& bubble = engine::World::current().createTemplate("Synergy Bubble", true);
  Rect(bubble).sizeDelta = {10.0f, 10.0f};
  const engine::SpritePtr disc = DiscSprite("Bubble", glm::vec4(1.0f), false);
  engine::Image& outline = UiImage("Outline", &bubble.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}, glm::vec4(1.0f));
  outline.sprite = disc;
  UiImage("Inner Ring", &outline.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {7.5f, 7.5f}, {0.1f, 0.1f, 0.12f, 1.0f}).sprite = disc;
  UiImage("Center", &bubble.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {7.5f, 7.5f}, glm::vec4(1.0f)).sprite = disc;
  for (engine::Image* image : bubble.getComponentsInChildren<engine::Image>(true)) image->raycastTarget = false;
  return bubble;
}

engine::Ref<engine::GameObject> SynergyWidgetTemplate() {
  engine::GameObject& widget = engine::World::current().createTemplate("Synergy Widget", true);
  Rect(widget).sizeDelta = {190.0f, 54.0f};
  widget.addComponent<engine::Image>().color = {0.14f, 0.15f, 0.2f, 0.95f};
  engine::Transform* t = &widget.transform();
  engine::Image& icon = UiImage("Icon", t, {0.0f, 0.5f}, {6.0f, 0.0f}, {34.0f, 34.0f}, glm::vec4(1.0f), {0.0f, 0.5f});
  icon.raycastTarget = false;
  engine::Text& label = UiText("Label", t, {0.0f, 0.5f}, {93.0f, 12.0f}, {90.0f, 22.0f}, "", 16.0f, TextAlign::MiddleLeft);
  // The bubbles keep their small authored sizes; the grid is drawn larger so a lit one reads at a glance.
  engine::GameObject& grid = UiBox("Grid", t, {0.0f, 0.5f}, {48.0f, -12.0f}, {78.0f, 16.0f}, {0.0f, 0.5f});
  grid.transform().setLocalScale(glm::vec3(1.8f, 1.8f, 1.0f));
  auto& layout = grid.addComponent<engine::GridLayout>();
  layout.spacing = {3.0f, 0.0f};
  auto& script = widget.addComponent<SynergyWidget>();
  script.SetSynergyIcon(&icon);
  script.SetGridParent(&grid.transform());
  script.SetGrid(&layout);
  widget.addComponent<SynergyLabel>().label = &label;
  return widget;
}

void BuildStats(StatsPanel& stats, engine::Transform* panel) {
  stats.pawnIcon = &UiImage("Icon", panel, {0.0f, 1.0f}, {12.0f, -12.0f}, {56.0f, 56.0f}, glm::vec4(1.0f), {0.0f, 1.0f});
  stats.pawnName = &UiText("Name", panel, {0.5f, 1.0f}, {36.0f, -28.0f}, {160.0f, 30.0f}, "", 22.0f, TextAlign::MiddleLeft);
  engine::Ref<engine::GameObject>* parents[] = {&stats.oneStarParent, &stats.twoStarParent, &stats.threeStarParent};
  for (int stars = 1; stars <= 3; ++stars) {
    engine::GameObject& group = UiBox(std::to_string(stars) + " Star", panel, {0.5f, 1.0f}, {36.0f, -56.0f}, {160.0f, 16.0f});
    for (int i = 0; i < stars; ++i)
      UiImage("Star " + std::to_string(i), &group.transform(), {0.0f, 0.5f}, {8.0f + 18.0f * i, 0.0f}, {14.0f, 14.0f},
              {1.0f, 0.85f, 0.2f, 1.0f}, {0.0f, 0.5f});
    group.setActive(stars == 1);
    *parents[stars - 1] = group;
  }
  const char* labels[] = {"Health", "Armor", "Damage", "Attack Speed", "DPS", "Move Speed"};
  engine::Ref<engine::Text>* values[] = {&stats.pawnHealth, &stats.pawnArmor, &stats.pawnDamage,
                                         &stats.pawnAttackSpeed, &stats.pawnDps, &stats.pawnMoveSpeed};
  for (int i = 0; i < 6; ++i) {
    const float y = -96.0f - 32.0f * static_cast<float>(i);
    UiText(std::string(labels[i]) + " Label", panel, {0.0f, 1.0f}, {70.0f, y}, {120.0f, 28.0f}, labels[i], 17.0f,
           TextAlign::MiddleLeft)
        .color = {0.7f, 0.72f, 0.8f, 1.0f};
    *values[i] = &UiText(labels[i], panel, {1.0f, 1.0f}, {-80.0f, y}, {150.0f, 28.0f}, "", 18.0f, TextAlign::MiddleRight);
  }
}

}  // namespace

Interface BuildInterface(UserInterfaceManager& ui, StatsPanel& stats) {
  Interface built;
  engine::GameObject& canvas = engine::World::current().createUIObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  built.root = canvas;
  engine::Transform* root = &canvas.transform();

  engine::GameObject& bars = UiBox("PawnHealthbarCanvas", root, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  Rect(bars).stretch();
  ui.SetPawnHealthbarCanvas(&bars.transform());

  engine::Image& top = UiImage("Top Bar", root, {0.5f, 1.0f}, {0.0f, -6.0f}, {760.0f, 44.0f}, kPanel, {0.5f, 1.0f});
  engine::Transform* t = &top.transform();
  ui.SetCurrentRoundText(&UiText("Round Text", t, {0.0f, 0.5f}, {80.0f, 0.0f}, {140.0f, 40.0f}, "", 24.0f));
  ui.SetCurrentLevelText(&UiText("Level Text", t, {0.0f, 0.5f}, {240.0f, 0.0f}, {140.0f, 40.0f}, "", 24.0f));
  ui.SetCurrentExpText(&UiText("Exp Text", t, {0.0f, 0.5f}, {400.0f, 0.0f}, {160.0f, 40.0f}, "", 24.0f));
  UiText("Gold Label", t, {0.0f, 0.5f}, {560.0f, 0.0f}, {80.0f, 40.0f}, "Gold", 24.0f).color = kGoldColor;
  engine::Text& gold = UiText("Gold Text", t, {0.0f, 0.5f}, {650.0f, 0.0f}, {100.0f, 40.0f}, "", 26.0f);
  gold.color = kGoldColor;
  ui.SetCurrentGoldText(&gold);

  ui.ArmyCountDisplay() = Panel("Army Count Display", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -56.0f},
                                {0.0f, 200.0f}, {260.0f, 32.0f}, kPanel, true);
  ui.SetArmyCountText(&UiText("Army Count Text", &*ui.ArmyCountDisplay().menuTransform, {0.5f, 0.5f}, {0.0f, 0.0f},
                              {260.0f, 32.0f}, "", 20.0f));

  ui.ShopMenu() = Panel("Shop Menu", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {-95.0f, 4.0f}, {-95.0f, -400.0f},
                        {870.0f, 116.0f}, kPanel, false);
  engine::GameObject& grid = UiBox("Shop Slot Grid", &*ui.ShopMenu().menuTransform, {0.5f, 0.5f}, {0.0f, 0.0f},
                                   {870.0f, 116.0f});
  auto& layout = grid.addComponent<engine::GridLayout>();
  layout.cellSize = {164.0f, 104.0f};
  layout.columns = 5;
  layout.spacing = {8.0f, 0.0f};
  layout.padding = {12.0f, 6.0f};
  ui.SetShopSlotGrid(&grid.transform());
  ui.SetShopSlotPrefab(ShopSlotTemplate());

  built.startButton = MakeButton("Start Round Button", root, {1.0f, 0.0f}, {-12.0f, 150.0f}, {170.0f, 56.0f},
                                 "Start Round", {0.2f, 0.55f, 0.25f, 1.0f}, {1.0f, 0.0f});
  built.rerollButton = MakeButton("Reroll Button", root, {1.0f, 0.0f}, {-12.0f, 80.0f}, {170.0f, 60.0f},
                                  "Reroll (2)", {0.25f, 0.3f, 0.5f, 1.0f}, {1.0f, 0.0f});
  built.buyExperienceButton = MakeButton("Buy Experience Button", root, {1.0f, 0.0f}, {-12.0f, 8.0f}, {170.0f, 64.0f},
                                         "Buy 4 XP (5)", {0.45f, 0.3f, 0.55f, 1.0f}, {1.0f, 0.0f});
  built.shopButton = MakeButton("Shop Button", root, {1.0f, 0.0f}, {-12.0f, 214.0f}, {170.0f, 44.0f}, "Shop",
                                {0.3f, 0.3f, 0.34f, 1.0f}, {1.0f, 0.0f});

  // The red lives in the sprite: the trash tints its image white when the pointer leaves.
  ui.TrashPanel() = Panel("Trash Panel", root, {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, -40.0f}, {-500.0f, -40.0f},
                          {180.0f, 300.0f}, glm::vec4(1.0f), false);
  engine::GameObject& trashPanel = ui.TrashPanel().menuTransform->gameObject();
  trashPanel.getComponent<engine::Image>()->sprite = SolidSprite("Trash", {0.8f, 0.32f, 0.32f, 1.0f});
  auto& trash = trashPanel.addComponent<TrashManager>();
  trash.hoveredColor = {1.0f, 0.4f, 0.25f, 1.0f};
  UiText("Sell Label", &*ui.TrashPanel().menuTransform, {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 60.0f},
         "Drop here\nto sell", 24.0f);

  ui.StatsPanel() = Panel("Stats Panel", root, {1.0f, 0.5f}, {1.0f, 0.5f}, {-12.0f, 90.0f}, {500.0f, 90.0f},
                          {270.0f, 300.0f}, kPanel, false);
  BuildStats(stats, &*ui.StatsPanel().menuTransform);

  engine::Image& synergyPanel = UiImage("Synergy Panel", root, {0.0f, 1.0f}, {10.0f, -60.0f}, {190.0f, 330.0f},
                                        glm::vec4(0.0f), {0.0f, 1.0f});
  synergyPanel.raycastTarget = false;
  auto& synergyLayout = synergyPanel.gameObject().addComponent<engine::GridLayout>();
  synergyLayout.cellSize = {190.0f, 54.0f};
  synergyLayout.spacing = {0.0f, 6.0f};
  synergyLayout.columns = 1;
  ui.SynergyPanel().menuTransform = &synergyPanel.transform();
  ui.SynergyPanel().activePosition = &synergyPanel.transform();
  ui.SynergyPanel().hiddenPosition =
      &UiBox("Synergy Panel Hidden", root, {0.0f, 1.0f}, {-900.0f, -60.0f}, {190.0f, 330.0f}, {0.0f, 1.0f}).transform();
  ui.SynergyPanel().isActive = true;
  ui.SetSynergyWidgetPrefab(SynergyWidgetTemplate());
  ui.SetSynergyBubblePrefab(BubbleTemplate());

  ui.TooltipPanelDesktop() = Panel("Tooltip Panel", root, {0.0f, 1.0f}, {0.0f, 1.0f}, {210.0f, -96.0f},
                                   {-900.0f, -60.0f}, {330.0f, 190.0f}, {0.05f, 0.06f, 0.09f, 0.95f}, false);
  engine::Transform* tip = &*ui.TooltipPanelDesktop().menuTransform;
  ui.SetTooltipName(&UiText("Tooltip Name", tip, {0.5f, 1.0f}, {0.0f, -20.0f}, {310.0f, 30.0f}, "", 22.0f));
  ui.SetTooltipText(&UiText("Tooltip Text", tip, {0.5f, 0.5f}, {0.0f, -16.0f}, {310.0f, 140.0f}, "", 16.0f,
                            TextAlign::UpperLeft));

  ui.WinnerMessagePanel() = Panel("Winner Message Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 120.0f},
                                  {0.0f, 900.0f}, {440.0f, 90.0f}, {0.05f, 0.06f, 0.09f, 0.92f}, false);
  ui.SetWinnerMessageText(&UiText("Winner Message Text", &*ui.WinnerMessagePanel().menuTransform, {0.5f, 0.5f},
                                  {0.0f, 0.0f}, {440.0f, 90.0f}, "", 34.0f));

  ui.normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
  ui.overArmySizeColor = {1.0f, 0.35f, 0.3f, 1.0f};
  ui.underArmySizeColor = {0.55f, 0.85f, 1.0f, 1.0f};
  return built;
}

void WireControls(const Interface& built, GameManager& game, UserInterfaceManager& ui) {
  built.startButton->getComponent<engine::Button>()->onClick.addPersistentListener(game, &GameManager::BeginRound);
  built.rerollButton->getComponent<engine::Button>()->onClick.addPersistentListener(game, &GameManager::RerollShopSlots);
  built.buyExperienceButton->getComponent<engine::Button>()->onClick.addPersistentListener(
      game, &GameManager::PurchaseExperience);
  built.shopButton->getComponent<engine::Button>()->onClick.addPersistentListener(ui, &UserInterfaceManager::ToggleShopMenu);
}

}  // namespace Ormund::battle_scene
