#include "scenes/aspect_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace Ormund {

namespace {

void put(engine::RectTransform& rect, const AspectLayout::Place& place) {
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.setAnchoredPosition(place.position);
  rect.sizeDelta = place.size;
}

}  // namespace

void AspectLayout::addTall(engine::RectTransform& rect, glm::vec2 tall, glm::vec2 tallSize) {
  placements.push_back({&rect, {rect.anchorMin, rect.anchorMax, rect.anchoredPosition(), rect.sizeDelta},
                        {rect.anchorMin, rect.anchorMax, tall, tallSize}});
}

void AspectLayout::addTall(engine::RectTransform& rect, glm::vec2 tallAnchor, glm::vec2 tall, glm::vec2 tallSize) {
  addTall(rect, tall, tallSize);
  placements.back().tall.anchorMin = placements.back().tall.anchorMax = tallAnchor;
}

void AspectLayout::addTallFont(engine::Text& text, float tallSize) {
  fonts.push_back({&text, text.fontSize, tallSize});
}

void AspectLayout::addTallSpot(engine::Transform& object, glm::vec3 tall) {
  spots.push_back({&object, object.position(), tall});
}

void AspectLayout::addTallGrid(engine::GridLayout& grid, glm::vec2 tallCell) {
  grids.push_back({&grid, grid.cellSize, tallCell});
}

void AspectLayout::update() {
  glm::vec2 screen = engine::Screen::size();
  if (screen.x <= 0.0f || screen.y <= 0.0f) return;
  bool tall = screen.y > screen.x;
  if (canvas) canvas->referenceResolution = tall ? tallReference : wideReference;
  for (Placement& p : placements)
    if (p.rect) put(*p.rect, tall ? p.tall : p.wide);
  for (FontPlacement& f : fonts) f.text->fontSize = tall ? f.tall : f.wide;
  for (GridCells& g : grids) g.grid->cellSize = tall ? g.tall : g.wide;
  if (placedTall_ != int(tall))
    for (Spot& s : spots) s.object->setPosition(tall ? s.tall : s.wide);
  placedTall_ = int(tall);
  if (!camera) return;
  const View& view = tall ? tallView : wideView;
  auto across = [](float horizontal, float aspect) {
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(horizontal) * 0.5f) / aspect));
  };
  const float aspect = screen.x / screen.y;
  if (posesCamera && view.horizontalFov > 0.0f) {
    // The reference shape's framing at least: a longer phone sees more above
    // and below, a squarer window more at the sides.
    const glm::vec2 reference = tall ? tallReference : wideReference;
    camera->fieldOfView = std::max(across(view.horizontalFov, aspect), across(view.horizontalFov, reference.x / reference.y));
  } else {
    camera->fieldOfView = std::max(verticalFov, across(minHorizontalFov, aspect));
  }
  // Every frame, because a run start puts the camera back at its wide pose.
  if (posesCamera) aim(view);
}

void AspectLayout::aim(const View& view) {
  engine::Transform& eye = camera->transform();
  engine::Transform* parent = eye.parent();
  glm::vec3 base = parent ? parent->position() : glm::vec3(0.0f);
  eye.setLocalPosition(view.position);
  eye.lookAt(base + view.target);
}

void AspectLayout::visitRefs(engine::RefVisitor& v) {
  v(canvas)(camera);
  for (Placement& p : placements) v(p.rect);
  for (FontPlacement& f : fonts) v(f.text);
  for (Spot& s : spots) v(s.object);
  for (GridCells& g : grids) v(g.grid);
}

AspectLayout& ScreenCanvas(engine::Camera& camera) {
  engine::GameObject& canvas = engine::World::current().createUIObject("Canvas");
  auto& layout = canvas.addComponent<AspectLayout>();
  layout.canvas = &canvas.addComponent<engine::Canvas>();
  layout.camera = &camera;
  layout.verticalFov = camera.fieldOfView;
  return layout;
}

}  // namespace Ormund
