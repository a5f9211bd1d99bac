#include "scenes/main/table_focus.h"

#include "board_game/draw_machine.h"
#include "engine/core/world.h"
#include "scenes/aspect_layout.h"
#include "scenes/interface_kit.h"
#include "scenes/main/main_parts.h"
#include "scenes/main/table_focus.h"

namespace Ormund::main_scene {

void TableFocus::update() {
  if (!framing) return;
  bool offered = false;
  if (DrawCtr* machine = DrawCtr::Instance())
    for (const auto& slot : machine->rewardCtrs) offered = offered || (slot && !slot->IsEmpty && slot->Reward);
  framing->focus = offered ? kOffer : enemy && enemy->activeInHierarchy() ? kEnemy : kBoard;
}

void BuildFraming(engine::Camera& camera) {
  engine::World& world = engine::World::current();
  AspectLayout& layout = *world.findByPath("Canvas")->getComponent<AspectLayout>();
  engine::Transform& canvas = layout.transform();
  // The board keeps between the side panels of a wide screen; the box and the
  // props below them, clear of the pause control. A tall screen stacks the
  // panels at the top and leaves the rest to the table.
  engine::RectTransform& column =
      Rect(UiSpan("Stage Column", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {Stage::kSide, 8.0f}, {-Stage::kSide, -16.0f}));
  engine::RectTransform& floor =
      Rect(UiSpan("Stage Floor", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {120.0f, 8.0f}, {-120.0f, -Stage::kPanelsLow}));
  for (engine::RectTransform* area : {&column, &floor})
    layout.addTall(*area, {0.0f, -Stage::kTallTop / 2.0f + 4.0f}, {-8.0f, -Stage::kTallTop - 8.0f});
  // A panorama has no control low on the left: the props may come near its edge.
  layout.addPanorama(floor, {-48.0f, 0.5f * (8.0f - Stage::kPanelsLow)}, {-144.0f, -Stage::kPanelsLow - 8.0f});
  // A panorama's power floats beside the board, below the panels.
  engine::RectTransform& powerArea =
      Rect(UiSpan("Stage Power", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {Stage::kSide, 8.0f}, {-Stage::kSide, -16.0f}));
  layout.addTall(powerArea, {0.0f, -Stage::kTallTop / 2.0f + 4.0f}, {-8.0f, -Stage::kTallTop - 8.0f});
  layout.addPanorama(powerArea, {0.0f, 0.5f * (8.0f - Stage::kPanelsLow)}, {-240.0f, -Stage::kPanelsLow - 8.0f});

  ArrangeForShapes(layout);

  auto& framing = canvas.gameObject().addComponent<CameraFraming>();
  framing.camera = camera;
  framing.wide = {Layout::kPitch, Layout::kFov};
  framing.tall = {Layout::kTallPitch, Layout::kTallFov};
  framing.panorama = CameraFraming::Lens{Layout::kPanoramaPitch, Layout::kFov};
  using F = TableFocus;
  // Pieces stand up to this high on the cells and in the box.
  constexpr float kPieceHeight = 0.9f;
  auto find = [&world](const char* path) -> engine::Transform& { return world.findByPath(path)->transform(); };
  framing.add(find("Board"), &column).headroom = kPieceHeight;
  framing.addBox(find("PowerNumber"), glm::vec3(0.0f), {Layout::kPowerSize, 0.5f * Layout::kPowerSize, 0.05f}, &powerArea);
  // The six slots with their pieces; the box's ends may run off a narrow screen.
  // The outer pieces reach this far past their slots' centres.
  constexpr float kPieceRadius = 0.34f;
  const float slots = Layout::kPrepareSpacing * (float(Layout::kPrepareSlots) - 1.0f) * 0.5f + kPieceRadius;
  const float tallSlots = Layout::kTallPrepareSpacing * (float(Layout::kPrepareSlots) - 1.0f) * 0.5f + kPieceRadius;
  CameraFraming::Subject& box = framing.addBox(find("WoodenBoxTrim"), {0.0f, 0.5f * kPieceHeight, 0.0f},
                                               {slots, 0.5f * kPieceHeight + 0.3f, 0.45f}, &floor);
  box.tallHalf = {tallSlots, 0.5f * kPieceHeight + 0.3f, 0.45f};
  const float rowsDeep = 0.5f * Layout::kPrepareSpacing * float(Layout::kPrepareSlots / Layout::kPanoramaColumns - 1);
  box.panoramaHalf = {0.5f * Layout::kPrepareSpacing * float(Layout::kPanoramaColumns - 1) + kPieceRadius,
                      0.5f * kPieceHeight + 0.3f, rowsDeep + kPieceRadius};
  // The bell and the urn without the shadows round their feet.
  framing.addBox(find("Bell"), {0.0f, 0.85f, 0.0f}, {0.65f, 0.85f, 0.6f}, &floor);
  framing.addBox(find("Urn"), {0.0f, 0.75f, 0.0f}, {0.68f, 0.75f, 0.62f}, &floor);
  // The offered pieces and their touch areas; the shrine's roof may reach under a panel.
  framing.addBox(find("DrawMachine/PresentPoint"), {0.0f, 0.3f, 0.0f}, {1.45f, 0.5f, 0.6f}, &floor, F::kOffer);
  framing.addBox(find("Enemy"), {0.0f, 1.4f, 0.0f}, {0.9f, 1.45f, 0.7f}, &floor, F::kEnemy);

  auto& focus = canvas.gameObject().addComponent<TableFocus>();
  focus.framing = framing;
  focus.enemy = *world.findByPath("Enemy/Body");
}

}  // namespace Ormund::main_scene
