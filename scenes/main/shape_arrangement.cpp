#include "engine/core/world.h"
#include "scenes/aspect_layout.h"
#include "scenes/main/main_parts.h"
#include "scenes/main/resting_pieces.h"

namespace Ormund::main_scene {

namespace {

engine::Transform& find(const std::string& path) { return engine::World::current().findByPath(path)->transform(); }

// The box, its trim and its slots on a panorama, where the slots stand in rows.
void BoxOnPanorama(AspectLayout& layout, std::vector<glm::vec3>& slots) {
  const glm::vec3 centre = Layout::kPanoramaBox;
  const glm::vec2 size = Layout::kPanoramaBoxSize;
  engine::Transform& box = find("WoodenBox");
  layout.addPanoramaSpot(box, centre + glm::vec3(0.0f, 0.15f, 0.0f), {size.x, box.localScale().y, size.y});
  engine::Transform& trim = find("WoodenBoxTrim");
  layout.addPanoramaSpot(trim, centre);
  const auto parts = BoxTrim(size);
  const std::vector<engine::Transform*>& pieces = trim.children();
  for (std::size_t i = 0; i < parts.size() && i < pieces.size(); ++i)
    layout.addPanoramaSpot(*pieces[i], centre + parts[i].at, parts[i].scale);
  const int rows = Layout::kPrepareSlots / Layout::kPanoramaColumns;
  for (int i = 0; i < Layout::kPrepareSlots; ++i) {
    // Filled as a line is read: the far row first, from the left.
    const float column = float(i % Layout::kPanoramaColumns) - 0.5f * float(Layout::kPanoramaColumns - 1);
    const float row = 0.5f * float(rows - 1) - float(i / Layout::kPanoramaColumns);
    const glm::vec3 at = centre + glm::vec3(column, 0.0f, row) * Layout::kPrepareSpacing + glm::vec3(0.0f, 0.52f, 0.0f);
    engine::Transform& slot = find("Slot " + std::to_string(i + 1));
    layout.addPanoramaSpot(slot, at);
    slots.push_back(at);
  }
}

}  // namespace

void ArrangeForShapes(AspectLayout& layout) {
  auto& resting = layout.gameObject().addComponent<RestingPieces>();
  auto& wide = resting.slots[std::size_t(ScreenShape::Wide)];
  auto& tall = resting.slots[std::size_t(ScreenShape::Tall)];
  // A phone's box draws its slots closer, so that it is no wider than the screen; its ends may run off.
  const float closer = Layout::kTallPrepareSpacing / Layout::kPrepareSpacing;
  for (int i = 0; i < Layout::kPrepareSlots; ++i) {
    engine::Transform& slot = find("Slot " + std::to_string(i + 1));
    wide.push_back(slot.position());
    tall.push_back(slot.position() * glm::vec3(closer, 1.0f, 1.0f));
    layout.addTallSpot(slot, tall.back());
  }
  BoxOnPanorama(layout, resting.slots[std::size_t(ScreenShape::Panorama)]);

  layout.addPanoramaSpot(find("Urn"), Layout::kPanoramaUrn);
  layout.addPanoramaSpot(find("Enemy"), Layout::kPanoramaEnemy);
  layout.addPanoramaSpot(find("Bell"), Layout::kPanoramaBell);
  layout.addPanoramaSpot(find("DrawMachine"), Layout::kPanoramaMachineShift);
  // What happens at the power number follows it.
  for (const char* path : {"PowerNumber", "VictoryGlow", "HurtEffect"})
    layout.addPanoramaSpot(find(path), Layout::kPanoramaPowerNumber);
  layout.addPanoramaSpot(find("PowerChanges/PowerChangeHome"), Layout::kPanoramaPowerChangeHome);
}

}  // namespace Ormund::main_scene
