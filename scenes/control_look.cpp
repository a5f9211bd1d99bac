/*
 * Reads the button's state at each update and writes it onto the caption and the edge strips.
 * Position and colour are worked out from the resting values taken in `start`, so repeated updates
 * do not add up.
 */
#include "scenes/control_look.h"

#include "engine/core/game_object.h"

namespace Ormund {

void ControlLook::start() {
  if (caption) {
    rest_ = static_cast<engine::RectTransform&>(caption->transform()).anchoredPosition();
    captionColour_ = caption->color;
  }
  // `update` does nothing before this is set, since the resting values would not have been read
  // yet.
  started_ = true;
  update();
}

void ControlLook::update() {
  if (!button || !started_) return;
  // A control dimmed by its owner (what cannot be paid for) reads as unusable too.
  const bool usable = button->interactable && button->normalTint.r > 0.9f;
  const bool held = usable && button->held();
  if (caption) {
    auto& rect = static_cast<engine::RectTransform&>(caption->transform());
    const glm::vec2 at = rest_ - glm::vec2(0.0f, held ? kSink : 0.0f);
    if (rect.anchoredPosition() != at) rect.setAnchoredPosition(at);
    caption->color = glm::vec4(glm::vec3(captionColour_), captionColour_.a * (usable ? 1.0f : 0.5f));
  }
  // Being held outranks being hovered, so a pressed control's edge returns to its plain tint.
  const glm::vec4 tint = !usable ? glm::vec4(0.55f, 0.55f, 0.55f, 1.0f)
                         : button->hovered() && !held ? glm::vec4(1.3f, 1.25f, 1.1f, 1.0f)
                                                      : glm::vec4(1.0f);
  for (const auto& strip : edge)
    if (strip) strip->tint = tint;
}

}  // namespace Ormund
