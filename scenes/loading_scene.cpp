#include "services/scene_loading/load_ing.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "scenes/builders.h"
#include "scenes/start/aspect_layout.h"
#include "scenes/start/start_parts.h"

namespace Ormund {

// A dark screen with the name, a gilded bar and the count under it.
void buildLoadingScene() {
  using namespace start_scene;
  engine::World& world = engine::World::current();
  auto& camera = world.createObject("Main Camera").addComponent<engine::Camera>();
  camera.clearColor = Rgb(0x0b0705);

  engine::GameObject& canvas = ScreenCanvas(camera).gameObject();
  engine::Transform& root = canvas.transform();
  const glm::vec2 centre{0.5f, 0.5f};
  Label("Title", root, centre, {0.0f, 110.0f}, {800.0f, 110.0f}, "ormund", 84.0f, Rgb(0xf0c66b));
  Panel("BarFrame", root, centre, {0.0f, -10.0f}, {608.0f, 40.0f}, Rgb(0xb08a4a));
  engine::Image& track = Panel("Bar", root, centre, {0.0f, -10.0f}, {600.0f, 32.0f}, Rgb(0x24160e));
  engine::Image& fill = Panel("Fill", track.transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, Rgb(0xe0a94a));
  engine::RectTransform& fillRect = Rect(fill.gameObject());
  fillRect.anchorMin = {0.0f, 0.0f};
  fillRect.anchorMax = {0.0f, 1.0f};
  auto& slider = track.gameObject().addComponent<engine::Slider>();
  slider.fillRect = &fillRect;
  engine::Text& text = Label("LoadingText", root, centre, {0.0f, -70.0f}, {600.0f, 40.0f}, "Loading...0%", 30.0f,
                             Rgb(0xe8d5b0));

  auto& loading = canvas.addComponent<LoadIng>();
  loading.m_slider = &slider;
  loading.m_PassageText = &text;
}

}  // namespace Ormund
