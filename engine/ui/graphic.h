#pragma once
// Drawn interface elements. `color` is the authored colour; `tint` is what a
// button's hover and press states multiply it by.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/platform/render_list.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  static constexpr Listed kListed = Listed::Graphic;
  Listed listedAs() const override { return kListed; }
  glm::vec4 color{1.0f};
  glm::vec4 tint{1.0f};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // True when a screen point hits this element.
  bool contains(glm::vec2 screenPoint) const;
};

// The component as an interface element, or none; cheaper than a cast.
inline Graphic* asGraphic(Component& component) {
  const DrawRole role = component.drawRole();
  return role == DrawRole::Image || role == DrawRole::Text ? static_cast<Graphic*>(&component) : nullptr;
}

class Image : public Graphic {
  ENGINE_COMPONENT(Image)
 public:
  DrawRole drawRole() const override { return DrawRole::Image; }
  SpritePtr sprite;
  // Filled images show only the left `fillAmount` of themselves.
  bool filled = false;
  float fillAmount = 1.0f;
};

class Text : public Graphic {
  ENGINE_COMPONENT(Text)
 public:
  DrawRole drawRole() const override { return DrawRole::Text; }
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 24.0f;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool richText = true;
};

}  // namespace engine
