#include "engine/core/world.h"
#include "scenes/aspect_layout.h"
#include "scenes/camera_framing.h"
#include "scenes/interface_kit.h"
#include "scenes/start/start_parts.h"

namespace Ormund::start_scene {

namespace {

// A span of the screen kept for the table: its edges from the screen's on a
// wide screen, and on a tall one.
engine::RectTransform& Area(const char* name, AspectLayout& layout, glm::vec2 low, glm::vec2 high, glm::vec2 tallLow,
                            glm::vec2 tallHigh) {
  engine::RectTransform& area = Rect(UiSpan(name, layout.transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, low, high));
  layout.addTall(area, 0.5f * (tallLow + tallHigh), tallHigh - tallLow);
  return area;
}

}  // namespace

void BuildFraming(AspectLayout& layout, engine::Camera& camera) {
  engine::World& world = engine::World::current();
  // The monster stands between the tagline and the hint over the controls;
  // on a tall screen also below what the top corners hold (the settings, a
  // run to continue) and above the stacked controls with the challenges.
  engine::RectTransform& stage = Area("Stage", layout, {40.0f, 255.0f}, {-40.0f, -195.0f}, {40.0f, 575.0f}, {-40.0f, -345.0f});
  // Its props keep above the challenge tabs, and on a tall screen above the hint too.
  engine::RectTransform& props = Area("Stage Props", layout, {24.0f, 270.0f}, {-24.0f, -195.0f}, {16.0f, 565.0f}, {-16.0f, -345.0f});

  // A tall screen draws the props in beside the monster.
  auto find = [&world](const char* path) -> engine::Transform& { return world.findByPath(path)->transform(); };
  layout.addTallSpot(find("Urn"), {1.45f, 0.0f, 1.1f});
  layout.addTallSpot(find("Cloth"), {1.0f, 0.0f, -1.4f});
  layout.addTallSpot(find("Battle"), {-1.05f, 0.0f, -1.3f});
  layout.addTallSpot(find("Candle Left"), {-1.5f, 0.0f, 1.9f});
  layout.addTallSpot(find("Candle Right"), {1.9f, 0.0f, 2.3f});

  auto& framing = layout.gameObject().addComponent<CameraFraming>();
  framing.camera = camera;
  framing.wide = {8.0f, 34.0f};
  framing.tall = {12.0f, 42.0f};
  engine::Transform& monster = find("Monster");
  framing.addBox(monster, {0.0f, 1.15f, 0.0f}, {0.7f, 1.2f, 0.55f}, &stage);
  // The props round it; nearer together on a tall screen.
  engine::Transform& around = world.createObject("Props Frame").transform();
  framing.addBox(around, {0.0f, 0.55f, -0.3f}, {2.9f, 0.6f, 1.2f}, &props).tallHalf = {1.9f, 0.6f, 1.2f};
}

}  // namespace Ormund::start_scene
