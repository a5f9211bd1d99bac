// The interface on a tall phone screen: a larger canvas reference so the shop
// row still fits, the controls in a row above the shop, the stats panel above
// the board, the trash panel over the shop, and a camera that fills the width
// with the board and bench.
#include "auto_battler/chess_board_manager.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "scenes/aspect_layout.h"
#include "scenes/camera_framing.h"
#include "scenes/auto_battler/battle_focus.h"
#include "scenes/auto_battler/panel_snap.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/interface_kit.h"

namespace Ormund::battle_scene {
namespace {

// Keeps a rectangle's authored wide placement and gives it a tall one.
void Tall(AspectLayout& layout, engine::Transform& transform, glm::vec2 position, glm::vec2 size = glm::vec2(-1.0f)) {
  engine::RectTransform& rect = Rect(transform.gameObject());
  layout.addTall(rect, position, size.x < 0.0f ? rect.sizeDelta : size);
}

// The stats panel's name beside the icon and its rows 34 units apart, each
// label on the left and its value on the right.
void TallStats(AspectLayout& layout, engine::Transform& panel, float fontSize) {
  Tall(layout, *panel.find("Name"), {32.0f, -30.0f}, {282.0f, 40.0f});
  for (const char* stars : {"1 Star", "2 Star", "3 Star"}) Tall(layout, *panel.find(stars), {32.0f, -64.0f});
  const char* labels[] = {"Health", "Armor", "Damage", "Attack Speed", "DPS", "Move Speed"};
  for (int i = 0; i < 6; ++i) {
    const float y = -96.0f - 34.0f * static_cast<float>(i);
    engine::Transform& label = *panel.find(std::string(labels[i]) + " Label");
    engine::Transform& value = *panel.find(labels[i]);
    Tall(layout, label, {121.0f, y}, {210.0f, 32.0f});
    Tall(layout, value, {-87.0f, y}, {150.0f, 32.0f});
    for (engine::Transform* text : {&label, &value}) layout.addTallFont(*text->gameObject().getComponent<engine::Text>(), fontSize);
  }
  layout.addTallFont(*panel.find("Name")->gameObject().getComponent<engine::Text>(), fontSize);
}

// What the interface leaves the table: between the synergies and the
// controls of a wide screen, above the shop while it is open; under the top
// band and above the controls of a tall one.
void BuildFraming(AspectLayout& layout) {
  engine::Transform& canvas = layout.transform();
  const float left = 10.0f + kSynergyWidget.x + 10.0f, right = 300.0f, top = 100.0f;
  engine::RectTransform& shopping =
      Rect(UiSpan("Stage Over Shop", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {left, 4.0f + kCard.y + 12.0f + 8.0f},
                  {-right, -top}));
  engine::RectTransform& open =
      Rect(UiSpan("Stage", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {left, 8.0f}, {-right, -top}));
  const float tallBottom = 4.0f + kTallCard.y + 12.0f + 8.0f + 120.0f + 8.0f;
  for (engine::RectTransform* area : {&shopping, &open})
    layout.addTall(*area, {0.0f, (tallBottom - kTallTop) / 2.0f}, {0.0f, -tallBottom - kTallTop});

  auto& framing = canvas.gameObject().addComponent<CameraFraming>();
  framing.camera = engine::Camera::main();
  framing.wide = {Layout::kPitch, Layout::kFov};
  framing.tall = {Layout::kTallPitch, Layout::kTallFov};
  engine::World& world = engine::World::current();
  engine::Transform& board = world.findByPath("Chess Board")->transform();
  engine::Transform& bench = world.findByPath("Bench")->transform();
  using F = BattleFocus;
  // The bench with the units on it and enough of its touch area, which
  // reaches toward the player, to leave a finger's height of it clear of the controls.
  const float benchLength = ChessBoardManager::TileSpacing * 7.0f;
  const float touchFar = Layout::kBenchTouchDepth * 0.5f, touchNear = Layout::kTileSize * 0.5f + 0.6f;
  const glm::vec3 benchCentre{benchLength * 0.5f, Layout::kUnitHeight * 0.5f, (touchFar - touchNear) * 0.5f};
  const glm::vec3 benchHalf{benchLength * 0.5f + Layout::kTileSize * 0.5f, Layout::kUnitHeight * 0.5f,
                            (touchFar + touchNear) * 0.5f};
  // The eight by eight tiles with the units on them.
  const float side = ChessBoardManager::TileSpacing * 7.0f;
  const glm::vec3 boardCentre{side * 0.5f, Layout::kUnitHeight * 0.5f, side * 0.5f};
  const glm::vec3 boardHalf{side * 0.5f + Layout::kTileSize * 0.5f, Layout::kUnitHeight * 0.5f,
                            side * 0.5f + Layout::kTileSize * 0.5f};
  framing.addBox(board, boardCentre, boardHalf, &shopping, F::kShopping);
  framing.addBox(bench, benchCentre, benchHalf, &shopping, F::kShopping);
  framing.addBox(board, boardCentre, boardHalf, &open, F::kPlacing | F::kFight);
  framing.addBox(bench, benchCentre, benchHalf, &open, F::kPlacing | F::kFight);
  canvas.gameObject().addComponent<BattleFocus>().framing = framing;
}

}  // namespace

void BuildScreenShapes(const Interface& built, UserInterfaceManager& ui) {
  engine::GameObject& canvas = *built.root;
  auto& layout = canvas.addComponent<AspectLayout>();
  layout.canvas = canvas.getComponent<engine::Canvas>();
  layout.tallReference = {900.0f, 1600.0f};

  // The shop grows to the tall card's height, and everything over it rises with it.
  const glm::vec2 shop{870.0f, kTallCard.y + 12.0f};
  Tall(layout, *ui.ShopMenu().activePosition, {0.0f, 4.0f}, shop);
  Tall(layout, *ui.ShopMenu().hiddenPosition, {0.0f, -400.0f}, shop);
  engine::Transform& grid = *ui.ShopSlotGrid();
  Tall(layout, grid, {0.0f, 0.0f}, shop);
  layout.addTallGrid(*grid.gameObject().getComponent<engine::GridLayout>(), kTallCard);
  const float controlsY = 4.0f + shop.y + 8.0f;
  // 120 units are 96 pixels (48 dp) on a 720 x 1280 phone.
  const glm::vec2 button{170.0f, 120.0f};
  Tall(layout, built.startButton->transform(), {-12.0f, controlsY}, button);
  Tall(layout, built.rerollButton->transform(), {-192.0f, controlsY}, button);
  Tall(layout, built.buyExperienceButton->transform(), {-372.0f, controlsY}, button);
  Tall(layout, built.shopButton->transform(), {-552.0f, controlsY}, button);
  // Over the shop, where a unit dragged down from the board lands.
  const glm::vec2 trash{876.0f, shop.y + 4.0f};
  const float trashY = 4.0f + shop.y / 2.0f - 800.0f;
  Tall(layout, *ui.TrashPanel().activePosition, {12.0f, trashY}, trash);
  Tall(layout, *ui.TrashPanel().hiddenPosition, {-1000.0f, trashY}, trash);
  // Right over the shop, under the finger that holds a card, clear of the stats panel at the top.
  const glm::vec2 tip{660.0f, 330.0f};
  const float tipY = controlsY - 1600.0f + tip.y;
  Tall(layout, *ui.TooltipPanelDesktop().activePosition, {120.0f, tipY}, tip);
  Tall(layout, *ui.TooltipPanelDesktop().hiddenPosition, {-900.0f, tipY}, tip);
  Tall(layout, ui.TooltipName()->transform(), {0.0f, -28.0f}, {tip.x - 20.0f, 40.0f});
  Tall(layout, ui.TooltipText()->transform(), {0.0f, -30.0f}, {tip.x - 20.0f, tip.y - 90.0f});
  // Wider for its 24 px rows, reaching left to the pause control.
  const glm::vec2 stats{370.0f, 304.0f};
  Tall(layout, *ui.StatsPanel().activePosition, {-12.0f, 548.0f}, stats);
  Tall(layout, *ui.StatsPanel().hiddenPosition, {500.0f, 548.0f}, stats);
  // Wide enough for the records line under the message.
  const glm::vec2 winner{640.0f, 130.0f};
  Tall(layout, *ui.WinnerMessagePanel().activePosition, {0.0f, 120.0f}, winner);
  Tall(layout, *ui.WinnerMessagePanel().hiddenPosition, {0.0f, 1500.0f}, winner);

  // The top band: the bar and the army count left of the pause control, the synergies in a row under them.
  engine::Transform& root = canvas.transform();
  Tall(layout, *root.find("Top Bar"), {-70.0f, -6.0f}, {740.0f, 44.0f});
  Tall(layout, *ui.ArmyCountDisplay().activePosition, {-70.0f, -56.0f}, kTallArmyCount);
  Tall(layout, *ui.ArmyCountDisplay().hiddenPosition, {-70.0f, 200.0f}, kTallArmyCount);
  Tall(layout, ui.ArmyCountText()->transform(), {20.0f, 0.0f}, kTallArmyCount - glm::vec2(60.0f, 4.0f));
  const glm::vec2 synergies{884.0f, kTallSynergyWidget.y};
  Tall(layout, *ui.SynergyPanel().activePosition, {8.0f, -kTallSynergiesTop}, synergies);
  Tall(layout, *ui.SynergyPanel().hiddenPosition, {-900.0f, -kTallSynergiesTop}, synergies);

  const float readable = kReadableOnTall;
  for (const char* text : {"Top Bar/Round Text", "Top Bar/Level Text", "Top Bar/Exp Text", "Top Bar/Gold Label",
                           "Top Bar/Gold Text", "Army Count Display/Army Count Text", "Start Round Button/Label",
                           "Reroll Button/Label", "Buy Experience Button/Label", "Shop Button/Label",
                           "Trash Panel/Sell Label", "Tooltip Panel/Tooltip Name", "Tooltip Panel/Tooltip Text"})
    if (engine::Transform* found = root.find(text)) layout.addTallFont(*found->gameObject().getComponent<engine::Text>(), readable);
  engine::RectTransform& sell = Rect(root.find("Trash Panel/Sell Label")->gameObject());
  Tall(layout, sell, sell.anchoredPosition(), sell.sizeDelta + glm::vec2(0.0f, 16.0f));

  TallStats(layout, *root.find("Stats Panel"), readable);
  Tall(layout, *root.find("Winner Message Panel/Winner Message Text"), {0.0f, 16.0f}, {640.0f, 80.0f});

  canvas.addComponent<PanelSnap>().ui = &ui;
  BuildFraming(layout);
}

}  // namespace Ormund::battle_scene
