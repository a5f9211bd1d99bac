#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

void Canvas::onEnable() { registry().push_back(this); }
void Canvas::onDisable() { registry().erase(std::remove(registry().begin(), registry().end(), this), registry().end()); }

std::vector<Canvas*> Canvas::active() {
  std::vector<Canvas*> list = registry();
  std::stable_sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return list;
}

void Canvas::fit(glm::vec2 screen) {
  if (worldSpace) return;
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (!rect || rect->parent()) return;
  scale_ = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  if (scale_ <= 0.0f) scale_ = 1.0f;
  rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.5f);
  rect->sizeDelta = screen / scale_;
  rect->setAnchoredPosition(screen * 0.5f);
  rect->setLocalScale(glm::vec3(scale_, scale_, 1.0f));
  rect->setLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace engine
