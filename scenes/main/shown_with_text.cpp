#include "scenes/main/shown_with_text.h"

#include "engine/core/rect_transform.h"

namespace Ormund::main_scene {

bool ShownWithText::hidesVisitor() const {
  if (!visitorArea || !camera) return false;
  const glm::vec3 at = camera->worldToScreenPoint(visitorArea->worldCenter());
  glm::vec2 low, high;
  static_cast<engine::RectTransform&>(box->transform()).screenRect(low, high);
  // A margin, so that the camera's shake does not carry the visitor in first.
  low -= glm::vec2(kMargin);
  high += glm::vec2(kMargin);
  return at.z > 0.0f && at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y;
}

void ShownWithText::update() {
  // Once aside, the box stays aside for the whole visit: no flicker at its edge.
  const bool visiting = visitor && visitor->activeInHierarchy();
  aside_ = visiting && (aside_ || hidesVisitor());
  const bool shown = !text->text.empty() && !aside_;
  if (box->activeSelf() != shown) box->setActive(shown);
}

}  // namespace Ormund::main_scene
