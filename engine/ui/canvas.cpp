/*
 * Keeps a registry of enabled canvases, from which active() fills one shared sorted list, and
 * separately scales a root screen canvas to the window.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/rect_transform.h"

namespace engine {

namespace {
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

void Canvas::onEnable() { registry().push_back(this); }
void Canvas::onDisable() { registry().erase(std::remove(registry().begin(), registry().end(), this), registry().end()); }

const std::vector<Canvas*>& Canvas::active() {
  // Reused and sorted by insertion (stable, in place): asked several times a
  // frame, it allocates nothing once it has grown.
  static std::vector<Canvas*> list;
  // The registry itself stays in enabling order, so canvases with equal sortOrder keep that order
  // in the list.
  list.assign(registry().begin(), registry().end());
  for (std::size_t i = 1; i < list.size(); ++i)
    for (std::size_t j = i; j > 0 && list[j - 1]->sortOrder > list[j]->sortOrder; --j) std::swap(list[j - 1], list[j]);
  return list;
}

void Canvas::fit(glm::vec2 screen) {
  if (worldSpace) return;
  RectTransform* rect = asRect(&transform());
  if (!rect || rect->parent()) return;
  // The smaller ratio wins: a 720x1280 window over a 1280x720 reference gives min(0.5625, 1.78) =
  // 0.5625, and the size becomes 1280 by about 2276 units, which covers the window once scaled.
  scale_ = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  if (scale_ <= 0.0f) scale_ = 1.0f;
  rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.5f);
  rect->sizeDelta = screen / scale_;
  rect->setAnchoredPosition(screen * 0.5f);
  rect->setLocalScale(glm::vec3(scale_, scale_, 1.0f));
  rect->setLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace engine
