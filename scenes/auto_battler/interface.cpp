// The screen interface: texts, the shop, controls, and the panels that jump
// between their shown and hidden markers.
#include <utility>
#include <vector>

#include "auto_battler/battle_moves.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/menu_object.h"
#include "auto_battler/shop_slot.h"
#include "auto_battler/stats_panel.h"
#include "auto_battler/trash_manager.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "services/effects/floating_numbers.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/auto_battler/offer_tip.h"
#include "scenes/auto_battler/shape_look.h"
#include "scenes/auto_battler/synergy_label.h"
#include "scenes/interface_kit.h"
#include "auto_battler/synergy/synergy_widget.h"

namespace Ormund::battle_scene {
namespace {

using engine::TextAlign;

// The stats panel's band holds the unit's icon, name and stars.
constexpr float kStatsBand = 76.0f;
const glm::vec4 kGoldColor{1.0f, 0.84f, 0.3f, 1.0f};
const glm::vec4 kWhite{1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

// A framed panel that takes presses, with its two markers beside it, starting at the shown or hidden one.
MenuObject MenuPanel(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 shown, glm::vec2 hidden, glm::vec2 size, bool startShown, float titleBand = 0.0f) {
  MenuObject menu;
  menu.activePosition = &UiBox(name + " Active Position", parent, anchor, pivot, shown, size).transform();
  menu.hiddenPosition = &UiBox(name + " Hidden Position", parent, anchor, pivot, hidden, size).transform();
  engine::Image& image =
      UiFramedPanel(name, parent, anchor, pivot, startShown ? shown : hidden, size, Pointer::Blocks, titleBand);
  menu.menuTransform = &image.transform();
  menu.isActive = startShown;
  return menu;
}

// The round controls stack up from the bottom right corner.
engine::GameObject& ControlButton(const std::string& name, engine::Transform& parent, glm::vec2 position,
                                  glm::vec2 size, const std::string& label, glm::vec4 color) {
  return UiButton(name, parent, kBottomRight, kBottomRight, position, size, color, label, 20.0f, kWhite).gameObject();
}

// A line of text centred on its point of the parent.
engine::Text& Line(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, const std::string& text, float fontSize, glm::vec4 color) {
  return UiText(name, parent, anchor, kCentre, position, size, text, fontSize, color, TextAlign::MiddleCenter);
}

engine::Ref<engine::GameObject> ShopSlotTemplate() {
  engine::GameObject& slot = engine::World::current().createTemplate("Shop Slot", true);
  Rect(slot).sizeDelta = kCard;
  // Only the slot takes presses; what it shows lets them through to it.
  auto& background = AddImage(slot, {0.17f, 0.19f, 0.25f, 1.0f}, Pointer::Blocks);
  auto& button = slot.addComponent<engine::Button>();
  button.targetGraphic = &background;
  button.touchHoldReads = true;
  slot.addComponent<OfferTip>();
  engine::Transform& t = slot.transform();
  const Pointer through = Pointer::PassesThrough;
  // On a tall phone the card grows down to hold its texts at 24 px: the icon
  // and the price in the header, the name on up to two lines under it, the
  // origins and classes at the foot.
  auto& look = slot.addComponent<ShapeLook>();
  auto tall = [&look](engine::Component& part, glm::vec2 position, glm::vec2 size) {
    look.place(Rect(part.gameObject()), position, size);
  };
  constexpr float kHeader = 52.0f, kTallHeader = 64.0f;
  // A near-black band under the name: the rare blue and the epic purple are too dark for the slot's slate.
  tall(UiImage("Header", t, kTop, kTop, {0.0f, 0.0f}, {kCard.x, kHeader}, {0.03f, 0.035f, 0.05f, 1.0f}, through),
       {0.0f, 0.0f}, {kCard.x, kTallHeader});
  engine::Image& icon = UiImage("Icon", t, kTopLeft, kTopLeft, {8.0f, -8.0f}, {44.0f, 44.0f}, kWhite, through);
  tall(icon, {6.0f, -6.0f}, {52.0f, 52.0f});
  engine::Text& name =
      UiText("Name", t, kTop, kCentre, {26.0f, -26.0f}, {104.0f, 40.0f}, "", 18.0f, kWhite, TextAlign::MiddleLeft);
  tall(name, {0.0f, -kTallHeader - 42.0f}, {kCard.x - 12.0f, 80.0f});
  look.fit(name, kReadableOnTall, 2);
  engine::Text& originClass =
      Line("OriginClass", t, {0.5f, 0.0f}, {0.0f, 40.0f}, {156.0f, 24.0f}, "", 16.0f, {0.8f, 0.82f, 0.88f, 1.0f});
  tall(originClass, {0.0f, 44.0f}, {kCard.x - 12.0f, 76.0f});
  look.fit(originClass, kReadableOnTall, 2);
  engine::Text& cost = UiText("Cost", t, kBottomRight, kBottomRight, {-8.0f, 4.0f}, {60.0f, 22.0f}, "", 18.0f,
                              kGoldColor, TextAlign::MiddleRight);
  tall(cost, {-8.0f, kTallCard.y - kTallHeader + 6.0f}, {60.0f, kTallHeader - 12.0f});
  look.letter(cost, kReadableOnTall);
  // Reaches past the card's edges, into the gaps above and below it, so the
  // card is a finger tall on a tall phone, where the canvas shrinks it.
  tall(UiImage("Touch Area", t, kCentre, kCentre, {0.0f, 0.0f}, kCard + glm::vec2(0.0f, 20.0f), glm::vec4(0.0f),
               Pointer::Blocks),
       {0.0f, 0.0f}, kTallCard + glm::vec2(0.0f, 12.0f));
  // The card's frame and the stripe under its header take the offer's quality colour.
  std::vector<engine::Ref<engine::Image>> marks;
  const glm::vec2 left{0.0f, 0.5f}, right{1.0f, 0.5f}, bottom{0.5f, 0.0f};
  struct Edge {
    glm::vec2 side;
    bool across;
    glm::vec2 of(glm::vec2 card) const { return across ? glm::vec2(card.x, 3.0f) : glm::vec2(3.0f, card.y); }
  };
  for (const Edge& edge : {Edge{kTop, true}, Edge{bottom, true}, Edge{left, false}, Edge{right, false}}) {
    engine::Image& frame =
        UiImage("Frame", t, edge.side, edge.side, {0.0f, 0.0f}, edge.of(kCard), glm::vec4(0.0f), through);
    tall(frame, {0.0f, 0.0f}, edge.of(kTallCard));
    marks.emplace_back(frame);
  }
  engine::Image& stripe =
      UiImage("Quality Stripe", t, kTop, kTop, {0.0f, -kHeader}, {kCard.x, 2.0f}, glm::vec4(0.0f), through);
  tall(stripe, {0.0f, -kTallHeader}, {kCard.x, 2.0f});
  marks.emplace_back(stripe);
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
  const Pointer through = Pointer::PassesThrough;
  engine::Image& outline =
      UiImage("Outline", bubble.transform(), kCentre, kCentre, {0.0f, 0.0f}, {10.0f, 10.0f}, kWhite, through);
  outline.sprite = disc;
  UiImage("Inner Ring", outline.transform(), kCentre, kCentre, {0.0f, 0.0f}, {7.5f, 7.5f}, {0.1f, 0.1f, 0.12f, 1.0f},
          through)
      .sprite = disc;
  UiImage("Center", bubble.transform(), kCentre, kCentre, {0.0f, 0.0f}, {7.5f, 7.5f}, kWhite, through).sprite = disc;
  return bubble;
}

// A synergy widget on a tall phone holds its 24 px name over its bubbles.
constexpr float kTallSynergyWidget = 66.0f;

engine::Ref<engine::GameObject> SynergyWidgetTemplate() {
  engine::GameObject& widget = engine::World::current().createTemplate("Synergy Widget", true);
  Rect(widget).sizeDelta = {190.0f, 54.0f};
  Framed(AddImage(widget, PanelLook::kFill, Pointer::Blocks));
  engine::Transform& t = widget.transform();
  engine::Image& icon = UiImage("Icon", t, kLeft, kLeft, {10.0f, 0.0f}, {34.0f, 34.0f}, kWhite, Pointer::PassesThrough);
  engine::Text& label =
      UiText("Label", t, kLeft, kCentre, {93.0f, 12.0f}, {90.0f, 22.0f}, "", 16.0f, kWhite, TextAlign::MiddleLeft);
  // The bubbles keep their small authored sizes; the grid is drawn larger so a lit one reads at a glance.
  engine::GameObject& grid = UiBox("Grid", t, kLeft, kLeft, {48.0f, -12.0f}, {78.0f, 16.0f});
  grid.transform().setLocalScale(glm::vec3(1.8f, 1.8f, 1.0f));
  auto& layout = grid.addComponent<engine::GridLayout>();
  layout.spacing = {3.0f, 0.0f};
  auto& script = widget.addComponent<SynergyWidget>();
  script.SetSynergyIcon(&icon);
  script.SetGridParent(&grid.transform());
  script.SetGrid(&layout);
  widget.addComponent<SynergyLabel>().label = &label;
  // 30 units are 24 pixels on a 720 x 1280 phone.
  auto& look = widget.addComponent<ShapeLook>();
  // A taller widget on a tall phone: the larger letters above, the bubbles below.
  look.place(Rect(label.gameObject()), {120.0f, 15.0f}, {140.0f, 28.0f});
  look.place(Rect(grid), {48.0f, -16.0f}, {78.0f, 16.0f});
  look.letter(label, kReadableOnTall);
  return widget;
}

void BuildStats(StatsPanel& stats, engine::Transform& panel) {
  const Pointer blocks = Pointer::Blocks;
  stats.pawnIcon = &UiImage("Icon", panel, kTopLeft, kTopLeft, {12.0f, -12.0f}, {56.0f, 56.0f}, kWhite, blocks);
  stats.pawnName =
      &UiText("Name", panel, kTop, kCentre, {36.0f, -28.0f}, {160.0f, 30.0f}, "", 22.0f, kWhite, TextAlign::MiddleLeft);
  engine::Ref<engine::GameObject>* parents[] = {&stats.oneStarParent, &stats.twoStarParent, &stats.threeStarParent};
  for (int stars = 1; stars <= 3; ++stars) {
    engine::GameObject& group =
        UiBox(std::to_string(stars) + " Star", panel, kTop, kCentre, {36.0f, -56.0f}, {160.0f, 16.0f});
    for (int i = 0; i < stars; ++i)
      UiImage("Star " + std::to_string(i), group.transform(), kLeft, kLeft, {8.0f + 18.0f * i, 0.0f}, {14.0f, 14.0f},
              {1.0f, 0.85f, 0.2f, 1.0f}, blocks);
    group.setActive(stars == 1);
    *parents[stars - 1] = group;
  }
  const char* labels[] = {"Health", "Armor", "Damage", "Attack Speed", "DPS", "Move Speed"};
  engine::Ref<engine::Text>* values[] = {&stats.pawnHealth, &stats.pawnArmor, &stats.pawnDamage,
                                         &stats.pawnAttackSpeed, &stats.pawnDps, &stats.pawnMoveSpeed};
  for (int i = 0; i < 6; ++i) {
    const float y = -96.0f - 32.0f * static_cast<float>(i);
    UiText(std::string(labels[i]) + " Label", panel, kTopLeft, kCentre, {78.0f, y}, {120.0f, 28.0f}, labels[i], 17.0f,
           {0.7f, 0.72f, 0.8f, 1.0f}, TextAlign::MiddleLeft);
    *values[i] = &UiText(labels[i], panel, {1.0f, 1.0f}, kCentre, {-92.0f, y}, {150.0f, 28.0f}, "", 18.0f, kWhite,
                         TextAlign::MiddleRight);
  }
}

// Gold gained or spent drops from the gold text, so it stays on screen under the top bar.
void BuildGoldChanges(engine::Transform& topBar) {
  engine::GameObject& number = engine::World::current().createTemplate("Gold Change", true);
  Rect(number).sizeDelta = {90.0f, 30.0f};
  engine::Text& label = number.addComponent<engine::Text>();
  label.fontSize = 24.0f;
  label.alignment = TextAlign::MiddleLeft;
  number.addComponent<ShapeLook>().letter(label, kReadableOnTall);
  engine::GameObject& changes = UiBox("Gold Changes", topBar, kLeft, kCentre, {690.0f, -30.0f}, {10.0f, 10.0f});
  auto& floating = changes.addComponent<FloatingNumbers>();
  floating.channel = kGoldNumbers;
  floating.prefab = number;
  floating.capacity = 6;
  floating.rise = -34.0f;
  floating.seconds = 1.2f;
  floating.spacing = {60.0f, 30.0f};
  floating.gainColor = kGoldColor;
}

}  // namespace

Interface BuildInterface(UserInterfaceManager& ui, StatsPanel& stats) {
  Interface built;
  engine::GameObject& canvas = engine::World::current().createUIObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  built.root = canvas;
  engine::Transform& root = canvas.transform();

  ui.SetPawnHealthbarCanvas(&UiFill("PawnHealthbarCanvas", root).transform());

  engine::Image& top = UiFramedPanel("Top Bar", root, kTop, kTop, {0.0f, -6.0f}, {760.0f, 44.0f}, Pointer::Blocks);
  engine::Transform& t = top.transform();
  ui.SetCurrentRoundText(&Line("Round Text", t, kLeft, {80.0f, 0.0f}, {140.0f, 40.0f}, "", 24.0f, kWhite));
  ui.SetCurrentLevelText(&Line("Level Text", t, kLeft, {240.0f, 0.0f}, {140.0f, 40.0f}, "", 24.0f, kWhite));
  ui.SetCurrentExpText(&Line("Exp Text", t, kLeft, {400.0f, 0.0f}, {160.0f, 40.0f}, "", 24.0f, kWhite));
  Line("Gold Label", t, kLeft, {560.0f, 0.0f}, {80.0f, 40.0f}, "Gold", 24.0f, kGoldColor);
  ui.SetCurrentGoldText(&Line("Gold Text", t, kLeft, {650.0f, 0.0f}, {100.0f, 40.0f}, "", 26.0f, kGoldColor));
  BuildGoldChanges(t);

  ui.ArmyCountDisplay() = MenuPanel("Army Count Display", root, kTop, kTop, {0.0f, -56.0f}, {0.0f, 200.0f},
                                    {260.0f, 36.0f}, true);
  ui.SetArmyCountText(&Line("Army Count Text", *ui.ArmyCountDisplay().menuTransform, kCentre, {0.0f, 0.0f},
                            {260.0f, 32.0f}, "", 20.0f, kWhite));

  ui.ShopMenu() = MenuPanel("Shop Menu", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {-95.0f, 4.0f}, {-95.0f, -400.0f},
                            {870.0f, 116.0f}, false);
  engine::GameObject& grid =
      UiBox("Shop Slot Grid", *ui.ShopMenu().menuTransform, kCentre, kCentre, {0.0f, 0.0f}, {870.0f, 116.0f});
  auto& layout = grid.addComponent<engine::GridLayout>();
  layout.cellSize = kCard;
  layout.columns = 5;
  layout.spacing = {8.0f, 0.0f};
  layout.padding = {12.0f, 6.0f};
  ui.SetShopSlotGrid(&grid.transform());
  ui.SetShopSlotPrefab(ShopSlotTemplate());

  // Two by two, each a finger tall (100 units are 100 pixels on a 1280 x 720 screen).
  const glm::vec2 control{136.0f, 100.0f};
  built.startButton = ControlButton("Start Round Button", root, {-12.0f, 8.0f}, control, "Start Round",
                                    {0.2f, 0.55f, 0.25f, 1.0f});
  built.rerollButton =
      ControlButton("Reroll Button", root, {-156.0f, 8.0f}, control, "Reroll (2)", {0.25f, 0.3f, 0.5f, 1.0f});
  built.buyExperienceButton = ControlButton("Buy Experience Button", root, {-12.0f, 116.0f}, control,
                                            "Buy 4 XP (5)", {0.45f, 0.3f, 0.55f, 1.0f});
  built.shopButton =
      ControlButton("Shop Button", root, {-156.0f, 116.0f}, control, "Shop", {0.3f, 0.3f, 0.34f, 1.0f});

  // The red lives in the sprite: the trash tints its image white when the pointer leaves.
  ui.TrashPanel() = MenuPanel("Trash Panel", root, kLeft, kLeft, {10.0f, -40.0f}, {-500.0f, -40.0f}, {180.0f, 300.0f},
                              false);
  engine::GameObject& trashPanel = ui.TrashPanel().menuTransform->gameObject();
  engine::Image& trashFill = *trashPanel.getComponent<engine::Image>();
  trashFill.color = kWhite;
  trashFill.sprite = SolidSprite("Trash", {0.8f, 0.32f, 0.32f, 1.0f});
  auto& trash = trashPanel.addComponent<TrashManager>();
  trash.hoveredColor = {1.0f, 0.4f, 0.25f, 1.0f};
  Line("Sell Label", *ui.TrashPanel().menuTransform, kCentre, {0.0f, 0.0f}, {170.0f, 60.0f}, "Drop here\nto sell",
       24.0f, kWhite);

  ui.StatsPanel() = MenuPanel("Stats Panel", root, {1.0f, 0.5f}, {1.0f, 0.5f}, {-12.0f, 90.0f}, {500.0f, 90.0f},
                              {270.0f, 300.0f}, false, kStatsBand);
  BuildStats(stats, *ui.StatsPanel().menuTransform);

  // Clear and pass-through: only the widgets laid out on it take the pointer.
  engine::Image& synergyPanel = UiImage("Synergy Panel", root, kTopLeft, kTopLeft, {10.0f, -60.0f}, {190.0f, 330.0f},
                                        glm::vec4(0.0f), Pointer::PassesThrough);
  auto& synergyLayout = synergyPanel.gameObject().addComponent<engine::GridLayout>();
  synergyLayout.cellSize = {190.0f, 54.0f};
  synergyLayout.spacing = {0.0f, 6.0f};
  synergyLayout.columns = 1;
  synergyPanel.gameObject().addComponent<ShapeLook>().cell(synergyLayout, {190.0f, kTallSynergyWidget});
  ui.SynergyPanel().menuTransform = &synergyPanel.transform();
  ui.SynergyPanel().activePosition = &synergyPanel.transform();
  ui.SynergyPanel().hiddenPosition =
      &UiBox("Synergy Panel Hidden", root, kTopLeft, kTopLeft, {-900.0f, -60.0f}, {190.0f, 330.0f}).transform();
  ui.SynergyPanel().isActive = true;
  ui.SetSynergyWidgetPrefab(SynergyWidgetTemplate());
  ui.SetSynergyBubblePrefab(BubbleTemplate());

  ui.TooltipPanelDesktop() = MenuPanel("Tooltip Panel", root, kTopLeft, kTopLeft, {210.0f, -96.0f}, {-900.0f, -60.0f},
                                       {330.0f, 190.0f}, false, 40.0f);
  engine::Transform& tip = *ui.TooltipPanelDesktop().menuTransform;
  ui.SetTooltipName(&Line("Tooltip Name", tip, kTop, {0.0f, -20.0f}, {310.0f, 30.0f}, "", 22.0f, kWhite));
  ui.SetTooltipText(&UiText("Tooltip Text", tip, kCentre, kCentre, {0.0f, -16.0f}, {310.0f, 140.0f}, "", 16.0f, kWhite,
                            TextAlign::UpperLeft));

  ui.WinnerMessagePanel() = MenuPanel("Winner Message Panel", root, kCentre, kCentre, {0.0f, 120.0f}, {0.0f, 900.0f},
                                      {440.0f, 130.0f}, false);
  // The line under the message is the records line.
  ui.SetWinnerMessageText(&Line("Winner Message Text", *ui.WinnerMessagePanel().menuTransform, kCentre, {0.0f, 16.0f},
                                {440.0f, 80.0f}, "", 34.0f, kWhite));

  ui.normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
  ui.overArmySizeColor = {1.0f, 0.35f, 0.3f, 1.0f};
  ui.underArmySizeColor = {0.55f, 0.85f, 1.0f, 1.0f};
  return built;
}

void WireControls(const Interface& built, UserInterfaceManager& ui) {
  auto move = [](const engine::Ref<engine::GameObject>& control, BattleMove kind) {
    control->getComponent<engine::Button>()->onClick.addListener([kind] { makeBattleMove(kind); });
  };
  move(built.startButton, BattleMove::StartRound);
  move(built.rerollButton, BattleMove::Reroll);
  move(built.buyExperienceButton, BattleMove::BuyXp);
  built.shopButton->getComponent<engine::Button>()->onClick.addPersistentListener(ui, &UserInterfaceManager::ToggleShopMenu);
}

}  // namespace Ormund::battle_scene
