/*
 * Records how each registered object should look on each screen shape, and update() writes the set
 * that matches the current screen. The add methods capture an object's present values as its wide
 * layout, so they must run after the scene has given it those values. Rectangles, font sizes and
 * grid cells are written again on every update, so a change made to them elsewhere does not last;
 * props are moved only when the shape changes.
 */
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

// A square screen counts as Wide, and the panorama limit is inclusive: 2000x1000 is Panorama,
// 1999x1000 is Wide.
ScreenShape ShapeOf(glm::vec2 screen) {
  if (screen.y > screen.x) return ScreenShape::Tall;
  return screen.x >= kPanoramaAspect * screen.y ? ScreenShape::Panorama : ScreenShape::Wide;
}

// Finds the rectangle's entry or makes one, with its current place as both wide and tall. The
// returned reference is good only until the next new entry, since the vector may then move.
AspectLayout::Placement& AspectLayout::placementOf(engine::RectTransform& rect) {
  for (Placement& p : placements)
    if (p.rect.get() == &rect) return p;
  const Place here{rect.anchorMin, rect.anchorMax, rect.anchoredPosition(), rect.sizeDelta};
  placements.push_back({&rect, here, here, std::nullopt});
  return placements.back();
}

// A new entry fills all three shapes with the current pose, so a shape that is given no spot of
// its own puts the prop back where it was first registered.
AspectLayout::Spot& AspectLayout::spotOf(engine::Transform& object) {
  for (Spot& s : spots)
    if (s.object.get() == &object) return s;
  Spot spot{&object, {}, {}};
  spot.at.fill(object.position());
  spot.scale.fill(object.localScale());
  spots.push_back(spot);
  return spots.back();
}

void AspectLayout::addTall(engine::RectTransform& rect, glm::vec2 tall, glm::vec2 tallSize) {
  Placement& p = placementOf(rect);
  p.tall.position = tall;
  p.tall.size = tallSize;
}

void AspectLayout::addPanorama(engine::RectTransform& rect, glm::vec2 position, glm::vec2 size) {
  Placement& p = placementOf(rect);
  // The anchors come from the wide place, so the position is measured from the same point of the
  // parent as there.
  p.panorama = Place{p.wide.anchorMin, p.wide.anchorMax, position, size};
}

void AspectLayout::addTall(engine::RectTransform& rect, glm::vec2 tallAnchor, glm::vec2 tall, glm::vec2 tallSize) {
  addTall(rect, tall, tallSize);
  Place& place = placementOf(rect).tall;
  place.anchorMin = place.anchorMax = tallAnchor;
}

void AspectLayout::addTallFont(engine::Text& text, float tallSize) {
  fonts.push_back({&text, text.fontSize, tallSize});
}

void AspectLayout::addTallSpot(engine::Transform& object, glm::vec3 tall) {
  spotOf(object).at[std::size_t(ScreenShape::Tall)] = tall;
}

void AspectLayout::addPanoramaSpot(engine::Transform& object, glm::vec3 position) {
  spotOf(object).at[std::size_t(ScreenShape::Panorama)] = position;
}

void AspectLayout::addPanoramaSpot(engine::Transform& object, glm::vec3 position, glm::vec3 scale) {
  addPanoramaSpot(object, position);
  Spot& spot = spotOf(object);
  spot.scale[std::size_t(ScreenShape::Panorama)] = scale;
  spot.scaled = true;
}

void AspectLayout::addTallGrid(engine::GridLayout& grid, glm::vec2 tallCell) {
  grids.push_back({&grid, grid.cellSize, tallCell});
}

void AspectLayout::update() {
  glm::vec2 screen = engine::Screen::size();
  // An empty screen has no shape to lay out for, and its height would be a zero divisor in the
  // aspect below.
  if (screen.x <= 0.0f || screen.y <= 0.0f) return;
  const ScreenShape shape = ShapeOf(screen);
  const bool tall = shape == ScreenShape::Tall;
  if (canvas) canvas->referenceResolution = tall ? tallReference : wideReference;
  for (Placement& p : placements)
    if (p.rect) put(*p.rect, tall ? p.tall : shape == ScreenShape::Panorama && p.panorama ? *p.panorama : p.wide);
  for (FontPlacement& f : fonts) f.text->fontSize = tall ? f.tall : f.wide;
  for (GridCells& g : grids) g.grid->cellSize = tall ? g.tall : g.wide;
  if (placed_ != int(shape))
    for (Spot& s : spots) {
      s.object->setPosition(s.at[std::size_t(shape)]);
      if (s.scaled) s.object->setLocalScale(s.scale[std::size_t(shape)]);
    }
  placed_ = int(shape);
  if (!camera) return;
  const float aspect = screen.x / screen.y;
  // Converts the minimum horizontal angle to a vertical one for this aspect and takes the wider.
  // With 50 and 66 degrees, a 16:9 screen needs only about 40, so 50 stays; a square one needs 66.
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
    // The camera's angle at this moment becomes the floor that update() never goes below, so it
    // has to be set before this call.
    layout.verticalFov = camera->fieldOfView;
  }
  return layout;
}

}  // namespace Ormund
