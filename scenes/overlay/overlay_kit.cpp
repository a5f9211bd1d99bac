#include "scenes/overlay/overlay_kit.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Ormund::overlay {

glm::vec4 Colour(int hex, float alpha) {
  return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f, float(hex & 0xff) / 255.0f, alpha};
}

engine::RectTransform& Box(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
  engine::GameObject& object = engine::World::current().createUIObject(name, &parent);
  auto& rect = static_cast<engine::RectTransform&>(object.transform());
  rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.5f);
  rect.sizeDelta = size;
  rect.setAnchoredPosition(position);
  return rect;
}

engine::Image& Shade(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                     glm::vec4 colour, bool blocks) {
  auto& image = Box(name, parent, position, size).gameObject().addComponent<engine::Image>();
  image.color = colour;
  image.raycastTarget = blocks;
  return image;
}

engine::Text& Caption(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                      const std::string& text, float fontSize, glm::vec4 colour) {
  auto& label = Box(name, parent, position, size).gameObject().addComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = colour;
  return label;
}

engine::Button& Control(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                        const std::string& text, std::function<void()> onClick) {
  size = glm::max(size, glm::vec2(kTouchSize));
  engine::Image& frame = Shade(name, parent, position, size, Colour(0xb08a4a), true);
  engine::Image& face = Shade("Face", frame.transform(), {0.0f, 0.0f}, size - glm::vec2(6.0f), Colour(0x4a2a1c), false);
  Caption("Label", frame.transform(), {0.0f, 0.0f}, size - glm::vec2(12.0f), text, 30.0f);
  auto& button = frame.gameObject().addComponent<engine::Button>();
  button.targetGraphic = &face;
  button.onClick.addListener(std::move(onClick));
  return button;
}

}  // namespace Ormund::overlay
