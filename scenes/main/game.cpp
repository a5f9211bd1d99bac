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
                                  {Layout::kBoxSize.x, 0.3f, Layout::kBoxSize.y}, {Rgb(0x8a5a30), engine::Surface::Wood});
  box.addComponent<CubeCtr>();
  // The front rim: the pieces' touch areas cover the rest once the box fills.
  auto& rim = box.addComponent<engine::BoxCollider>();
  rim.size = {1.0f, 1.0f, 0.2f};
  rim.center = {0.0f, 0.0f, -0.4f};
  // Raised rails, brass corners and a shadow, beside the box so they keep their own proportions.
  // Few parts: the whole table is drawn every frame.
  engine::GameObject& trim = world.createObject("WoodenBoxTrim");
  trim.transform().setPosition(Layout::kBox);
  const auto parts = BoxTrim(Layout::kBoxSize);
  const Finish finishes[] = {kShadow, {Rgb(0x5a3418), engine::Surface::Wood}, {Rgb(0x5a3418), engine::Surface::Wood},
                             {Rgb(0xc8a040), engine::Surface::Brass}, {Rgb(0xc8a040), engine::Surface::Brass}};
  const char* names[] = {"Shadow", "Rail", "Rail", "Corner", "Corner"};
  for (std::size_t i = 0; i < parts.size(); ++i)
    Shape(names[i], engine::MeshKind::Box, parts[i].at, parts[i].scale, finishes[i], &trim.transform());
  for (int i = 0; i < Layout::kPrepareSlots; ++i) {
    engine::GameObject& slot = world.createObject("Slot " + std::to_string(i + 1));
    slot.transform().setPosition(Layout::kBox + glm::vec3(Layout::kPrepareSpacing * (float(i) - 2.5f), 0.52f, 0.0f));
    Shape("Hollow", engine::MeshKind::Cylinder, {0.0f, -0.2f, 0.0f}, {0.62f, 0.02f, 0.62f}, {Rgb(0x4a2a14), engine::Surface::Cloth},
          &slot.transform());
    gameMgr.AllPrepareGrid.push_back({PrepareGridState::Empty, slot.transform()});
  }
}

std::array<BoxTrimPart, 5> BoxTrim(glm::vec2 size) {
  const glm::vec3 rail{size.x + 0.1f, 0.1f, 0.1f}, corner{0.16f, 0.14f, size.y + 0.1f};
  const float railAt = 0.5f * size.y - 0.03f, cornerAt = 0.5f * size.x + 0.02f;
  return {{{{0.0f, 0.003f, 0.0f}, {size.x + 0.4f, 0.004f, size.y + 0.4f}},
           {{0.0f, 0.33f, -railAt}, rail},
           {{0.0f, 0.33f, railAt}, rail},
           {{-cornerAt, 0.35f, 0.0f}, corner},
           {{cornerAt, 0.35f, 0.0f}, corner}}};
}

}  // namespace Ormund::main_scene
