/*
 * Builds the loading screen: a camera, a canvas, and the title, bar and text laid out from its
 * centre. The bar is a frame, a track and a fill; a Slider on the track holds the fill's rect.
 * LoadIng is added last, as it is handed the slider and the text made before it.
 */
#include "services/scene_loading/load_ing.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "scenes/builders.h"
#include "scenes/aspect_layout.h"
#include "scenes/interface_kit.h"

namespace Ormund {

// A dark screen with the name, a gilded bar and the count under it.
void buildLoadingScene() {
  engine::World& world = engine::World::current();
  auto& camera = world.createObject("Main Camera").addComponent<engine::Camera>();
  camera.clearColor = Rgb(0x0b0705);

  engine::GameObject& canvas = ScreenCanvas(&camera).gameObject();
  engine::Transform& root = canvas.transform();
  const glm::vec2 centre{0.5f, 0.5f};
  const engine::TextAlign middle = engine::TextAlign::MiddleCenter;
  const Pointer through = Pointer::PassesThrough;
  UiText("Title", root, centre, centre, {0.0f, 110.0f}, {800.0f, 110.0f}, "ormund", 84.0f, Rgb(0xf0c66b), middle);
  // Eight units larger than the track both ways about the same centre, which leaves a gilded rim
  // four units wide.
  UiImage("BarFrame", root, centre, centre, {0.0f, -10.0f}, {608.0f, 40.0f}, Rgb(0xb08a4a), through);
  engine::Image& track = UiImage("Bar", root, centre, centre, {0.0f, -10.0f}, {600.0f, 32.0f}, Rgb(0x24160e), through);
  engine::Image& fill =
      UiImage("Fill", track.transform(), {0.0f, 0.0f}, centre, {0.0f, 0.0f}, {0.0f, 0.0f}, Rgb(0xe0a94a), through);
  engine::RectTransform& fillRect = Rect(fill.gameObject());
  // Pinned to the track's left edge over its full height, the fill starts with no width.
  fillRect.anchorMin = {0.0f, 0.0f};
  fillRect.anchorMax = {0.0f, 1.0f};
  auto& slider = track.gameObject().addComponent<engine::Slider>();
  slider.fillRect = &fillRect;
  engine::Text& text = UiText("LoadingText", root, centre, centre, {0.0f, -70.0f}, {600.0f, 40.0f}, "Loading...0%",
                              30.0f, Rgb(0xe8d5b0), middle);

  auto& loading = canvas.addComponent<LoadIng>();
  loading.m_slider = &slider;
  loading.m_PassageText = &text;
}

}  // namespace Ormund
