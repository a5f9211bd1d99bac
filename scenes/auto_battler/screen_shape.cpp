// The interface on a tall phone screen: a larger canvas reference so the shop
// row still fits, the controls in a row above the shop, the stats panel above
// the board, the trash panel over the shop, and a camera wide enough for the
// whole board and bench.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "scenes/aspect_layout.h"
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

}  // namespace

void BuildScreenShapes(const Interface& built, UserInterfaceManager& ui) {
  engine::GameObject& canvas = *built.root;
  auto& layout = canvas.addComponent<AspectLayout>();
  layout.canvas = canvas.getComponent<engine::Canvas>();
  layout.camera = engine::Camera::main();
  layout.verticalFov = layout.camera->fieldOfView;
  layout.minHorizontalFov = 46.0f;
  layout.tallReference = {900.0f, 1600.0f};

  Tall(layout, *ui.ShopMenu().activePosition, {0.0f, 4.0f});
  Tall(layout, *ui.ShopMenu().hiddenPosition, {0.0f, -400.0f});
  // 120 units are 96 pixels (48 dp) on a 720 x 1280 phone.
  const glm::vec2 button{170.0f, 120.0f};
  Tall(layout, built.startButton->transform(), {-12.0f, 128.0f}, button);
  Tall(layout, built.rerollButton->transform(), {-192.0f, 128.0f}, button);
  Tall(layout, built.buyExperienceButton->transform(), {-372.0f, 128.0f}, button);
  Tall(layout, built.shopButton->transform(), {-552.0f, 128.0f}, button);
  Tall(layout, *ui.TrashPanel().activePosition, {12.0f, -668.0f}, {876.0f, 240.0f});
  Tall(layout, *ui.TrashPanel().hiddenPosition, {-1000.0f, -668.0f}, {876.0f, 240.0f});
  Tall(layout, *ui.StatsPanel().activePosition, {-12.0f, 550.0f});
  Tall(layout, *ui.StatsPanel().hiddenPosition, {500.0f, 550.0f});
  Tall(layout, *ui.WinnerMessagePanel().hiddenPosition, {0.0f, 1500.0f});

  canvas.addComponent<PanelSnap>().ui = &ui;
}

}  // namespace Ormund::battle_scene
