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
#include "scenes/auto_battler/price_coin.h"
#include "scenes/auto_battler/shape_look.h"
#include "scenes/auto_battler/synergy_label.h"
#include "scenes/hud_icons.h"
#include "scenes/interface_kit.h"
#include "auto_battler/synergy/synergy_widget.h"

namespace Ormund::battle_scene {
namespace {

using engine::TextAlign;

// The stats panel's band holds the unit's icon, name and stars.
constexpr float kStatsBand = 76.0f;
const glm::vec4 kGoldColor{1.0f, 0.84f, 0.3f, 1.0f};
const glm::vec4 kWhite{1.0f};
// Anchors and pivots are fractions of a box, x from the left and y from the bottom, so {0, 1} is
// the top left corner. Offsets use the same directions: hanging something below a top anchor takes
// a negative y.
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
                                  glm::vec2 size, const std::string& label) {
  return UiButton(name, parent, kBottomRight, kBottomRight, position, size, PanelLook::kControlFace, label,
                  TypeScale::kBody, kWhite)
      .gameObject();
}

// A line of text centred on its point of the parent.
engine::Text& Line(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, const std::string& text, float fontSize, glm::vec4 color) {
  // The position is the middle of the text box: at x = 80 with a width of 140, the text has the
  // span from 10 to 150.
  return UiText(name, parent, anchor, kCentre, position, size, text, fontSize, color, TextAlign::MiddleCenter);
}

engine::Ref<engine::GameObject> ShopSlotTemplate() {
  engine::GameObject& slot = engine::World::current().createTemplate("Shop Slot", true);
  Rect(slot).sizeDelta = kCard;
  // Only the slot takes presses; what it shows lets them through to it.
  auto& background = AddImage(slot, kCardFace, Pointer::Blocks);
  auto& button = slot.addComponent<engine::Button>();
  button.targetGraphic = &background;
  button.touchHoldReads = true;
  button.highlightedTint = {1.35f, 1.3f, 1.25f, 1.0f};
  button.pressedTint = {0.6f, 0.6f, 0.6f, 1.0f};
  slot.addComponent<OfferTip>();
  engine::Transform& t = slot.transform();
  const Pointer through = Pointer::PassesThrough;
  // A wide card names the unit across its top, on up to two lines, with the
  // portrait under the name, its price on a coin at the portrait's corner and
  // the origins and classes beside it; a tall one heads with the portrait,
  // the name and the classes under it.
  auto& look = slot.addComponent<ShapeLook>();
  auto tall = [&look](engine::Component& part, glm::vec2 position, glm::vec2 size) {
    look.place(Rect(part.gameObject()), position, size);
  };
  constexpr float kPortrait = 48.0f, kTallPortrait = 64.0f, kPad = 6.0f, kTwoLines = 58.0f;
  constexpr float kHeader = kTwoLines + 2.0f * kPad, kTallHeader = kTallPortrait + 2.0f * kPad;
  // A near-black band behind the name (a tall card's portrait): the rare blue
  // and the epic purple are too dark for the lacquer.
  tall(UiImage("Header", t, kTop, kTop, {0.0f, 0.0f}, {kCard.x, kHeader}, {0.03f, 0.035f, 0.05f, 1.0f}, through),
       {0.0f, 0.0f}, {kCard.x, kTallHeader});
  engine::Text& name = UiText("Name", t, kTopLeft, kTopLeft, {kPad, -kPad}, {kCard.x - 2.0f * kPad, kTwoLines}, "",
                              TypeScale::kBody, kWhite, TextAlign::MiddleLeft);
  tall(name, {kPad, -kTallHeader}, {kTallCard.x - 2.0f * kPad, 76.0f});
  look.fit(name, kReadableOnTall, 2, kCardTextMinimum);
  engine::Image& icon =
      UiImage("Icon", t, kTopLeft, kTopLeft, {kPad, -kHeader - 4.0f}, glm::vec2(kPortrait), kWhite, through);
  tall(icon, {kPad, -kPad}, glm::vec2(kTallPortrait));
  const float beside = kPad + kPortrait + kPad;
  engine::Text& originClass = UiText("OriginClass", t, kTopLeft, kTopLeft, {beside, -kHeader - 2.0f},
                                     {kCard.x - beside - kPad, kTwoLines}, "", TypeScale::kBody,
                                     {0.8f, 0.82f, 0.88f, 1.0f}, TextAlign::MiddleLeft);
  tall(originClass, {kPad, -kTallHeader - 78.0f}, {kTallCard.x - 2.0f * kPad, 72.0f});
  look.fit(originClass, kReadableOnTall, 2, kCardTextMinimum);
  // The price on a coin over the portrait's lower right corner.
  const float coin = 36.0f, tallCoin = 46.0f;
  engine::Image& badge = UiImage("Coin", t, kTopLeft, kCentre,
                                 {kPad + kPortrait - 6.0f, -kHeader - 4.0f - kPortrait + 10.0f}, glm::vec2(coin), kWhite,
                                 through);
  badge.sprite = HudIconSprite(HudIcon::Coin);
  tall(badge, {kPad + kTallPortrait - 8.0f, -kPad - kTallPortrait + 8.0f}, glm::vec2(tallCoin));
  engine::Text& cost = UiText("Cost", badge.transform(), kCentre, kCentre, {0.0f, 1.0f}, glm::vec2(coin), "",
                              TypeScale::kBody, Rgb(0x2a1808), TextAlign::MiddleCenter);
  tall(cost, {0.0f, 1.0f}, glm::vec2(tallCoin));
  look.letter(cost, kReadableOnTall);
  auto& priced = slot.addComponent<PriceCoin>();
  priced.coin = badge;
  priced.price = cost;
  // Reaches past the card's edges, into the gaps above and below it, so the
  // card is a finger tall on a tall phone, where the canvas shrinks it.
  tall(UiImage("Touch Area", t, kCentre, kCentre, {0.0f, 0.0f}, kCard + glm::vec2(0.0f, 8.0f), glm::vec4(0.0f),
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
  // The outline must be created before the centre to be child 0. The inner ring hangs from the
  // outline, so it doesn't count among the bubble's own children.
  engine::GameObject& bubble = engine::World::current().createTemplate("Synergy Bubble", true);
  Rect(bubble).sizeDelta = {10.0f, 10.0f};
  // One white disc serves all three images, and each gets its look from its own colour and size.
  // The outline's 10 against the ring's 7.5 leaves a rim 1.25 wide.
  const engine::SpritePtr disc = DiscSprite("Bubble", glm::vec4(1.0f), false);
  const Pointer through = Pointer::PassesThrough;
  engine::Image& outline =
      UiImage("Outline", bubble.transform(), kCentre, kCentre, {0.0f, 0.0f}, {10.0f, 10.0f}, kWhite, through);
  outline.sprite = disc;
  UiImage("Inner Ring", outline.transform(), kCentre, kCentre, {0.0f, 0.0f}, {7.5f, 7.5f}, {0.1f, 0.1f, 0.12f, 1.0f},
          through)
      .sprite = disc;
  // The same size as the inner ring, so when shown it fills exactly the space inside the rim.
  UiImage("Center", bubble.transform(), kCentre, kCentre, {0.0f, 0.0f}, {7.5f, 7.5f}, kWhite, through).sprite = disc;
  return bubble;
}

engine::Ref<engine::GameObject> SynergyWidgetTemplate() {
  engine::GameObject& widget = engine::World::current().createTemplate("Synergy Widget", true);
  Rect(widget).sizeDelta = kSynergyWidget;
  Framed(AddImage(widget, PanelLook::kFill, Pointer::Blocks));
  engine::Transform& t = widget.transform();
  const Pointer through = Pointer::PassesThrough;
  engine::Image& icon = UiImage("Icon", t, kLeft, kLeft, {12.0f, 0.0f}, {48.0f, 48.0f}, kWhite, through);
  // The name above the bubbles, right of the icon.
  engine::Text& label = UiText("Label", t, kLeft, kLeft, {70.0f, 18.0f}, {kSynergyWidget.x - 80.0f, 32.0f}, "",
                               TypeScale::kBody, kWhite, TextAlign::MiddleLeft);
  // The bubbles keep their small authored sizes; the grid is drawn larger so a lit one reads at a glance.
  engine::GameObject& grid = UiBox("Grid", t, kLeft, kLeft, {70.0f, -18.0f}, {78.0f, 16.0f});
  grid.transform().setLocalScale(glm::vec3(1.8f, 1.8f, 1.0f));
  auto& layout = grid.addComponent<engine::GridLayout>();
  layout.spacing = {3.0f, 0.0f};
  auto& script = widget.addComponent<SynergyWidget>();
  script.SetSynergyIcon(&icon);
  script.SetGridParent(&grid.transform());
  script.SetGrid(&layout);
  widget.addComponent<SynergyLabel>().label = &label;
  auto& look = widget.addComponent<ShapeLook>();
  look.place(Rect(icon.gameObject()), {12.0f, 0.0f}, {60.0f, 60.0f});
  look.place(Rect(label.gameObject()), {84.0f, 24.0f}, {kTallSynergyWidget.x - 92.0f, 40.0f});
  look.place(Rect(grid), {84.0f, -24.0f}, {78.0f, 16.0f});
  look.letter(label, kReadableOnTall);
  return widget;
}

void BuildStats(StatsPanel& stats, engine::Transform& panel) {
  const Pointer blocks = Pointer::Blocks;
  stats.pawnIcon = &UiImage("Icon", panel, kTopLeft, kTopLeft, {12.0f, -12.0f}, {56.0f, 56.0f}, kWhite, blocks);
  stats.pawnName =
      &UiText("Name", panel, kTop, kCentre, {36.0f, -28.0f}, {160.0f, 30.0f}, "", TypeScale::kBody, kWhite,
              TextAlign::MiddleLeft);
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
    UiText(std::string(labels[i]) + " Label", panel, kTopLeft, kCentre, {92.0f, y}, {156.0f, 28.0f}, labels[i],
           TypeScale::kBody, {0.7f, 0.72f, 0.8f, 1.0f}, TextAlign::MiddleLeft);
    // Wide enough for a health of four figures over four, which wrapped onto the armour below.
    *values[i] = &UiText(labels[i], panel, {1.0f, 1.0f}, kCentre, {-87.0f, y}, {150.0f, 28.0f}, "", TypeScale::kBody,
                         kWhite, TextAlign::MiddleRight);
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
  const float body = TypeScale::kBody;
  ui.SetCurrentRoundText(&Line("Round Text", t, kLeft, {80.0f, 0.0f}, {140.0f, 40.0f}, "", body, kWhite));
  // Each figure after its icon, the level's, the experience's and the gold's.
  auto figure = [&](const char* name, HudIcon kind, float iconX, float width, const std::string& text,
                    glm::vec4 colour) -> engine::Text& {
    UiImage(std::string(name) + " Icon", t, kLeft, kCentre, {iconX, 0.0f}, {30.0f, 30.0f}, kWhite,
            Pointer::PassesThrough)
        .sprite = HudIconSprite(kind);
    return UiText(name, t, kLeft, kCentre, {iconX + 20.0f + width / 2.0f, 0.0f}, {width, 40.0f}, text, body, colour,
                  TextAlign::MiddleLeft);
  };
  ui.SetCurrentLevelText(&figure("Level Text", HudIcon::Level, 170.0f, 130.0f, "", kWhite));
  ui.SetCurrentExpText(&figure("Exp Text", HudIcon::Experience, 330.0f, 150.0f, "", kWhite));
  figure("Gold Label", HudIcon::Gold, 520.0f, 70.0f, "Gold", kGoldColor);
  ui.SetCurrentGoldText(&UiText("Gold Text", t, kLeft, kCentre, {660.0f, 0.0f}, {100.0f, 40.0f}, "", body, kGoldColor,
                                TextAlign::MiddleLeft));
  BuildGoldChanges(t);

  ui.ArmyCountDisplay() = MenuPanel("Army Count Display", root, kTop, kTop, {0.0f, -56.0f}, {0.0f, 200.0f},
                                    kArmyCount, true);
  engine::Transform& army = *ui.ArmyCountDisplay().menuTransform;
  UiImage("Army Icon", army, kLeft, kCentre, {24.0f, 0.0f}, {30.0f, 30.0f}, kWhite, Pointer::PassesThrough).sprite =
      HudIconSprite(HudIcon::Army);
  ui.SetArmyCountText(&Line("Army Count Text", army, kCentre, {20.0f, 0.0f}, kArmyCount - glm::vec2(60.0f, 4.0f), "",
                            body, kWhite));

  const glm::vec2 shop{870.0f, kCard.y + 12.0f};
  ui.ShopMenu() = MenuPanel("Shop Menu", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {-95.0f, 4.0f}, {-95.0f, -400.0f}, shop,
                            false);
  engine::GameObject& grid =
      UiBox("Shop Slot Grid", *ui.ShopMenu().menuTransform, kCentre, kCentre, {0.0f, 0.0f}, shop);
  auto& layout = grid.addComponent<engine::GridLayout>();
  layout.cellSize = kCard;
  layout.columns = 5;
  layout.spacing = {8.0f, 0.0f};
  layout.padding = {12.0f, 6.0f};
  ui.SetShopSlotGrid(&grid.transform());
  ui.SetShopSlotPrefab(ShopSlotTemplate());

  // Two by two, each a finger tall (100 units are 100 pixels on a 1280 x 720 screen).
  const glm::vec2 control{136.0f, 100.0f};
  built.startButton = ControlButton("Start Round Button", root, {-12.0f, 8.0f}, control, "Start Round");
  built.rerollButton = ControlButton("Reroll Button", root, {-156.0f, 8.0f}, control, "Reroll (2)");
  built.buyExperienceButton = ControlButton("Buy Experience Button", root, {-12.0f, 116.0f}, control, "Buy 4 XP (5)");
  built.shopButton = ControlButton("Shop Button", root, {-156.0f, 116.0f}, control, "Shop");

  // The red lives in the sprite: the trash tints its image white when the pointer leaves.
  ui.TrashPanel() = MenuPanel("Trash Panel", root, kLeft, kLeft, {10.0f, -40.0f}, {-500.0f, -40.0f}, {180.0f, 300.0f},
                              false);
  engine::GameObject& trashPanel = ui.TrashPanel().menuTransform->gameObject();
  engine::Image& trashFill = *trashPanel.getComponent<engine::Image>();
  trashFill.color = kWhite;
  trashFill.sprite = SolidSprite("Trash", {0.8f, 0.32f, 0.32f, 1.0f});
  auto& trash = trashPanel.addComponent<TrashManager>();
  // See-through while a unit is over it: the interface is drawn over the unit.
  trash.hoveredColor = {1.0f, 0.4f, 0.25f, 0.35f};
  trash.label = Line("Sell Label", *ui.TrashPanel().menuTransform, kCentre, {0.0f, 0.0f}, {170.0f, 90.0f},
                     trash.idleText, 24.0f, kWhite);

  ui.StatsPanel() = MenuPanel("Stats Panel", root, {1.0f, 0.5f}, {1.0f, 0.5f}, {-12.0f, 90.0f}, {500.0f, 90.0f},
                              {270.0f, 300.0f}, false, kStatsBand);
  BuildStats(stats, *ui.StatsPanel().menuTransform);

  // Clear and pass-through: only the widgets laid out on it take the pointer.
  // A column on a wide screen, a row across a tall one: as many as its width holds.
  const glm::vec2 synergies{kSynergyWidget.x, 4.0f * (kSynergyWidget.y + 6.0f)};
  engine::Image& synergyPanel = UiImage("Synergy Panel", root, kTopLeft, kTopLeft, {10.0f, -60.0f}, synergies,
                                        glm::vec4(0.0f), Pointer::PassesThrough);
  auto& synergyLayout = synergyPanel.gameObject().addComponent<engine::GridLayout>();
  synergyLayout.cellSize = kSynergyWidget;
  synergyLayout.spacing = {6.0f, 6.0f};
  synergyLayout.columns = 0;
  synergyPanel.gameObject().addComponent<ShapeLook>().cell(synergyLayout, kTallSynergyWidget);
  ui.SynergyPanel().menuTransform = &synergyPanel.transform();
  ui.SynergyPanel().activePosition = &synergyPanel.transform();
  ui.SynergyPanel().hiddenPosition =
      &UiBox("Synergy Panel Hidden", root, kTopLeft, kTopLeft, {-900.0f, -60.0f}, synergies).transform();
  ui.SynergyPanel().isActive = true;
  ui.SetSynergyWidgetPrefab(SynergyWidgetTemplate());
  ui.SetSynergyBubblePrefab(BubbleTemplate());

  ui.TooltipPanelDesktop() = MenuPanel("Tooltip Panel", root, kTopLeft, kTopLeft, {220.0f, -106.0f}, {-900.0f, -60.0f},
                                       {330.0f, 190.0f}, false, 40.0f);
  engine::Transform& tip = *ui.TooltipPanelDesktop().menuTransform;
  ui.SetTooltipName(&Line("Tooltip Name", tip, kTop, {0.0f, -20.0f}, {310.0f, 30.0f}, "", body, kWhite));
  ui.SetTooltipText(&UiText("Tooltip Text", tip, kCentre, kCentre, {0.0f, -16.0f}, {310.0f, 140.0f}, "", body, kWhite,
                            TextAlign::UpperLeft));

  ui.WinnerMessagePanel() = MenuPanel("Winner Message Panel", root, kCentre, kCentre, {0.0f, 120.0f}, {0.0f, 900.0f},
                                      {440.0f, 130.0f}, false);
  // The line under the message is the records line.
  ui.SetWinnerMessageText(&Line("Winner Message Text", *ui.WinnerMessagePanel().menuTransform, kCentre, {0.0f, 16.0f},
                                {440.0f, 80.0f}, "", TypeScale::kHeading, kWhite));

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
