#include "scenes/main/table_focus.h"

#include "board_game/draw_machine.h"
#include "engine/core/world.h"
#include "scenes/aspect_layout.h"
#include "scenes/interface_kit.h"
#include "scenes/main/main_parts.h"
#include "scenes/main/resting_pieces.h"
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

  // A phone's box draws its slots closer, so that it is no wider than the screen; its ends may run off.
  const float closer = Layout::kTallPrepareSpacing / Layout::kPrepareSpacing;
  auto& resting = canvas.gameObject().addComponent<RestingPieces>();
  for (int i = 0; i < Layout::kPrepareSlots; ++i) {
    engine::Transform& slot = world.findByPath("Slot " + std::to_string(i + 1))->transform();
    const glm::vec3 tall = slot.position() * glm::vec3(closer, 1.0f, 1.0f);
    layout.addTallSpot(slot, tall);
    resting.wide.push_back(slot.position());
    resting.tall.push_back(tall);
  }

  auto& framing = canvas.gameObject().addComponent<CameraFraming>();
  framing.camera = camera;
  framing.wide = {Layout::kPitch, Layout::kFov};
  framing.tall = {Layout::kTallPitch, Layout::kTallFov};
  using F = TableFocus;
  // Pieces stand up to this high on the cells and in the box.
  constexpr float kPieceHeight = 0.9f;
  auto find = [&world](const char* path) -> engine::Transform& { return world.findByPath(path)->transform(); };
  framing.add(find("Board"), &column).headroom = kPieceHeight;
  framing.addBox(find("PowerNumber"), glm::vec3(0.0f), {Layout::kPowerSize, 0.5f * Layout::kPowerSize, 0.05f}, &column);
  // The six slots with their pieces; the box's ends may run off a narrow screen.
  // The outer pieces reach this far past their slots' centres.
  constexpr float kPieceRadius = 0.34f;
  const float slots = Layout::kPrepareSpacing * (float(Layout::kPrepareSlots) - 1.0f) * 0.5f + kPieceRadius;
  const float tallSlots = Layout::kTallPrepareSpacing * (float(Layout::kPrepareSlots) - 1.0f) * 0.5f + kPieceRadius;
  framing.addBox(find("WoodenBoxTrim"), {0.0f, 0.5f * kPieceHeight, 0.0f}, {slots, 0.5f * kPieceHeight + 0.3f, 0.45f},
                 &floor)
      .tallHalf = {tallSlots, 0.5f * kPieceHeight + 0.3f, 0.45f};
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
