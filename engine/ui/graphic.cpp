/*
 * Tests a screen point against an element's rectangle, edges included; an element whose transform
 * is no RectTransform is never hit.
 */
#include "engine/ui/graphic.h"

#include "engine/core/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return asRect(&transform()); }

bool Graphic::contains(glm::vec2 p) const {
  RectTransform* rect = rectTransform();
  if (!rect) return false;
  glm::vec2 min, max;
  rect->screenRect(min, max);
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

}  // namespace engine
