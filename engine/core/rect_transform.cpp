/*
 * Works out an interface rectangle's size and place from its anchors, pivot, sizeDelta and parent.
 * The plain getters walk up the parents afresh on each call, while placed() keeps the size and
 * world matrix for screenRect and screenCenter. The anchor, pivot and size fields are public and
 * can be written directly, so placed() compares them with the values it last used.
 */
#include "engine/core/rect_transform.h"

#include <algorithm>

namespace engine {

glm::vec2 RectTransform::parentSize() const {
  const RectTransform* p = asRect(parent());
  return p ? p->size() : glm::vec2(0.0f);
}

// Anchors 0 and 1 in a parent 800 wide with sizeDelta -20 give 780; equal anchors leave sizeDelta
// alone.
glm::vec2 RectTransform::size() const { return (anchorMax - anchorMin) * parentSize() + sizeDelta; }

// The point inside the parent that anchoredPosition is measured from, in the parent's space.
glm::vec2 RectTransform::anchorReference() const {
  const RectTransform* p = asRect(parent());
  if (!p) return glm::vec2(0.0f);
  glm::vec2 ps = p->size();
  // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
  // parent.
  glm::vec2 anchor = glm::mix(anchorMin, anchorMax, pivot);
  return p->rectMin() + anchor * ps;
}

glm::vec3 RectTransform::localPosition() const { return {anchorReference() + anchoredPosition_, z_}; }

void RectTransform::setLocalPosition(glm::vec3 position) {
  change(anchoredPosition_, glm::vec2(position) - anchorReference());
  change(z_, position.z);
}

// Moves the lower left corner and leaves offsetMax where it was. With size 100, pivot 0.5 and
// position 0, setting -30 gives delta 20, size 80 and position 10, so offsetMax is still 50.
void RectTransform::setOffsetMin(glm::vec2 v) {
  glm::vec2 delta = v - offsetMin();
  sizeDelta -= delta;
  change(anchoredPosition_, anchoredPosition_ + delta * (glm::vec2(1.0f) - pivot));
}

void RectTransform::setOffsetMax(glm::vec2 v) {
  glm::vec2 delta = v - offsetMax();
  sizeDelta += delta;
  change(anchoredPosition_, anchoredPosition_ + delta * pivot);
}

void RectTransform::stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  sizeDelta = glm::vec2(0.0f);
  change(anchoredPosition_, glm::vec2(0.0f));
}

void RectTransform::setSizeWithCurrentAnchors(glm::vec2 s) { sizeDelta = s - (anchorMax - anchorMin) * parentSize(); }

const RectTransform::Placed& RectTransform::placed() const {
  const Transform* above = parent();
  const RectTransform* parentRect = asRect(above);
  glm::mat4 parentToWorld(1.0f);
  glm::vec2 parentSize(0.0f);
  std::uint64_t parentAt = 0;
  if (parentRect) {
    // The parent is brought up to date first, so its time tells whether this placing is stale.
    const Placed& up = parentRect->placed();
    parentToWorld = up.toWorld;
    parentSize = up.size;
    parentAt = up.at;
  } else if (above) {
    parentToWorld = above->localToWorld();
    parentAt = above->lastChangeAbove();
  }
  Placed& p = placed_.value;
  if (p.known && parentAt <= p.at && changedAt() <= p.at && p.anchorMin == anchorMin && p.anchorMax == anchorMax &&
      p.pivot == pivot && p.sizeDelta == sizeDelta)
    return p;
  p.size = (anchorMax - anchorMin) * parentSize + sizeDelta;
  glm::vec2 reference(0.0f);
  // The same point as anchorReference(), but from the parent's kept size, which saves another walk
  // up the parents.
  if (parentRect) reference = -parentRect->pivot * parentSize + glm::mix(anchorMin, anchorMax, pivot) * parentSize;
  p.toWorld = parentToWorld * matrixAt({reference + anchoredPosition_, z_});
  p.anchorMin = anchorMin;
  p.anchorMax = anchorMax;
  p.pivot = pivot;
  p.sizeDelta = sizeDelta;
  // A new placing is a change for the rectangles below, which compare times with it.
  p.at = tick();
  p.known = true;
  return p;
}

void RectTransform::screenRect(glm::vec2& min, glm::vec2& max) const {
  const Placed& placing = placed();
  const glm::mat4& m = placing.toWorld;
  glm::vec2 a = -pivot * placing.size, b = (glm::vec2(1.0f) - pivot) * placing.size;
  glm::vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
  // Under rotation any corner may be the outermost, so all four are transformed and the result is
  // the upright box around them.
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
