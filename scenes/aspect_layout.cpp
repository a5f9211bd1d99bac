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
  const float aspect = screen.x / screen.y;
  camera->fieldOfView =
      std::max(verticalFov, glm::degrees(2.0f * std::atan(std::tan(glm::radians(minHorizontalFov) * 0.5f) / aspect)));
}

void AspectLayout::visitRefs(engine::RefVisitor& v) {
  v(canvas)(camera);
  for (Placement& p : placements) v(p.rect);
  for (FontPlacement& f : fonts) v(f.text);
  for (Spot& s : spots) v(s.object);
  for (GridCells& g : grids) v(g.grid);
}

AspectLayout& ScreenCanvas(engine::Camera* camera) {
  engine::GameObject& canvas = engine::World::current().createUIObject("Canvas");
  auto& layout = canvas.addComponent<AspectLayout>();
  layout.canvas = &canvas.addComponent<engine::Canvas>();
  if (camera) {
    layout.camera = camera;
    layout.verticalFov = camera->fieldOfView;
  }
  return layout;
}

}  // namespace Ormund
