#include "board_game/enemy.h"
#include "board_game/game_mgr.h"
#include "engine/core/world.h"
#include "engine/render/collider.h"
#include "scenes/main/hidden_near.h"
#include "scenes/main/main_parts.h"

namespace Ormund::main_scene {

void BuildGame(const std::vector<engine::Ref<engine::GameObject>>& pieceTemplates) {
  engine::World& world = engine::World::current();
  engine::GameObject& game = world.createObject("Game");
  auto& gameMgr = game.addComponent<GameMgr>();
  gameMgr.AllChessPrefab = pieceTemplates;
  // Under the urn, so the pieces still leave from its mouth, and hide in it, where the screen's shape puts it.
  engine::Transform& urn = world.findByPath("Urn")->transform();
  engine::GameObject& mouth = world.createObject("UrnMouth", &urn);
  mouth.transform().setPosition(Layout::kUrnMouth);
  engine::GameObject& peak = world.createObject("FlightPeak", &game.transform());
  peak.transform().setPosition(Layout::kFlightPeak);
  for (const auto& piece : pieceTemplates) piece->getComponent<HiddenNear>()->around = urn;
  gameMgr.StartPoint = mouth.transform();
  gameMgr.SecondPoint = peak.transform();

  // The wooden box holding the preparation slots.
  engine::GameObject& box = Shape("WoodenBox", engine::MeshKind::Box, Layout::kBox + glm::vec3(0, 0.15f, 0),
                                  {5.6f, 0.3f, 1.1f}, {Rgb(0x8a5a30), engine::Surface::Wood});
  box.addComponent<CubeCtr>();
  // The front rim: the pieces' touch areas cover the rest once the box fills.
  auto& rim = box.addComponent<engine::BoxCollider>();
  rim.size = {1.0f, 1.0f, 0.2f};
  rim.center = {0.0f, 0.0f, -0.4f};
  // Raised rails, brass corners and a shadow, beside the box so they keep their own proportions.
  // Few parts: the whole table is drawn every frame.
  engine::GameObject& trim = world.createObject("WoodenBoxTrim");
  trim.transform().setPosition(Layout::kBox);
  engine::Transform* t = &trim.transform();
  Shape("Shadow", engine::MeshKind::Box, {0.0f, 0.003f, 0.0f}, {6.0f, 0.004f, 1.5f}, kShadow, t);
  for (float side : {-1.0f, 1.0f}) {
    Shape("Rail", engine::MeshKind::Box, {0.0f, 0.33f, 0.52f * side}, {5.7f, 0.1f, 0.1f}, {Rgb(0x5a3418), engine::Surface::Wood}, t);
    Shape("Corner", engine::MeshKind::Box, {2.82f * side, 0.35f, 0.0f}, {0.16f, 0.14f, 1.2f}, {Rgb(0xc8a040), engine::Surface::Brass}, t);
  }
  for (int i = 0; i < Layout::kPrepareSlots; ++i) {
    engine::GameObject& slot = world.createObject("Slot " + std::to_string(i + 1));
    slot.transform().setPosition(Layout::kBox + glm::vec3(Layout::kPrepareSpacing * (float(i) - 2.5f), 0.52f, 0.0f));
    Shape("Hollow", engine::MeshKind::Cylinder, {0.0f, -0.2f, 0.0f}, {0.62f, 0.02f, 0.62f}, {Rgb(0x4a2a14), engine::Surface::Cloth},
          &slot.transform());
    gameMgr.AllPrepareGrid.push_back({PrepareGridState::Empty, slot.transform()});
  }
}

}  // namespace Ormund::main_scene
