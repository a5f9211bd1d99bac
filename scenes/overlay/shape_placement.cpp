/*
 * Places its rectangles anew on each update, so a turned or resized screen is followed without any
 * event.
 */
#include "scenes/overlay/shape_placement.h"

#include "engine/render/screen.h"

namespace Ormund {

void ShapePlacement::update() {
  glm::vec2 screen = engine::Screen::size();
  // A square screen counts as wide.
  bool tall = screen.y > screen.x;
  for (Place& p : places) {
    if (!p.rect) continue;
    p.rect->anchorMin = p.rect->anchorMax = tall ? p.tallAnchor : p.wideAnchor;
    p.rect->setAnchoredPosition(tall ? p.tallOffset : p.wideOffset);
    glm::vec2 size = tall ? p.tallSize : p.wideSize;
    // One zero component is enough to leave the size alone.
    if (size.x > 0.0f && size.y > 0.0f) p.rect->sizeDelta = size;
  }
}

}  // namespace Ormund
