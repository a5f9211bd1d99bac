/*
 * Derives an interface rectangle's size and position from its anchors and its parent. Nothing
 * derived is stored: each query walks up through the parents, so a resized ancestor shows in the
 * next result. A parent that is missing or is not a RectTransform counts as having zero size,
 * which leaves sizeDelta as the whole size.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

glm::vec2 RectTransform::parentSize() const {
  auto* p = dynamic_cast<const RectTransform*>(parent());
  return p ? p->size() : glm::vec2(0.0f);
}

// With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 0.5 * 800 +
// 20 = 420.
glm::vec2 RectTransform::size() const { return (anchorMax - anchorMin) * parentSize() + sizeDelta; }

// The point inside the parent that anchoredPosition is measured from, in the parent's space.
glm::vec2 RectTransform::anchorReference() const {
  auto* p = dynamic_cast<const RectTransform*>(parent());
  if (!p) return glm::vec2(0.0f);
  glm::vec2 ps = p->size();
  // When the anchors are apart, the pivot picks the point between them: anchors 0 and 1 with pivot
  // 0.5 give the parent's centre.
  glm::vec2 anchor = glm::mix(anchorMin, anchorMax, pivot);
  return p->rectMin() + anchor * ps;
}

glm::vec3 RectTransform::localPosition() const { return {anchorReference() + anchoredPosition_, z_}; }

void RectTransform::setLocalPosition(glm::vec3 position) {
  // Inverts localPosition(), so the position reads back unchanged until the anchors, the pivot or
  // the parent's rectangle change.
  anchoredPosition_ = glm::vec2(position) - anchorReference();
  z_ = position.z;
}

// Moves the lower left corner and keeps the upper right one: with pivot 0.5, a delta of 10 shrinks
// the size by 10 and shifts the position by 5, so offsetMax() stays the same.
void RectTransform::setOffsetMin(glm::vec2 v) {
  glm::vec2 delta = v - offsetMin();
  sizeDelta -= delta;
  anchoredPosition_ += delta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::setOffsetMax(glm::vec2 v) {
  glm::vec2 delta = v - offsetMax();
  sizeDelta += delta;
  anchoredPosition_ += delta * pivot;
}

void RectTransform::stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  sizeDelta = glm::vec2(0.0f);
  anchoredPosition_ = glm::vec2(0.0f);
}

void RectTransform::setSizeWithCurrentAnchors(glm::vec2 s) { sizeDelta = s - (anchorMax - anchorMin) * parentSize(); }

void RectTransform::screenRect(glm::vec2& min, glm::vec2& max) const {
  glm::mat4 m = localToWorld();
  glm::vec2 a = rectMin(), b = rectMax();
  // All four corners are transformed, because under rotation any of them can be the outermost.
  glm::vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
  min = glm::vec2(1e30f);
  max = glm::vec2(-1e30f);
  for (auto c : corners) {
    glm::vec2 w = glm::vec2(m * glm::vec4(c, 0.0f, 1.0f));
    min = glm::min(min, w);
    max = glm::max(max, w);
  }
}

glm::vec2 RectTransform::screenCenter() const {
  glm::vec2 min, max;
  screenRect(min, max);
  return (min + max) * 0.5f;
}

}  // namespace engine
