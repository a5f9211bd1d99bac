/*
 * Creates interface objects in the current world and sets their rectangle, colour, text and press
 * handling. UiBox and UiFill make the bare rectangle, one at a fixed size and one stretched over
 * its parent; the image, text and button helpers add a component to such a box. Each helper
 * returns a reference to what it made, so callers can go on adjusting it.
 */
#include "scenes/interface_kit.h"

#include "engine/core/world.h"

namespace Ormund {

// The cast is unchecked: the object must come from createUIObject, as those made here do. An
// object with a plain Transform would give undefined behaviour.
engine::RectTransform& Rect(engine::GameObject& object) {
  return static_cast<engine::RectTransform&>(object.transform());
}

engine::GameObject& UiBox(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                          glm::vec2 position, glm::vec2 size) {
  engine::GameObject& object = engine::World::current().createUIObject(name, &parent);
  engine::RectTransform& rect = Rect(object);
  // With both anchors on one point the parent's size adds nothing, so sizeDelta is the whole size:
  // {600, 32} gives a box 600 by 32.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.sizeDelta = size;
  rect.setAnchoredPosition(position);
  return object;
}

engine::GameObject& UiFill(const std::string& name, engine::Transform& parent) {
  engine::GameObject& object = engine::World::current().createUIObject(name, &parent);
  Rect(object).stretch();
  return object;
}

engine::Image& AddImage(engine::GameObject& object, glm::vec4 color, Pointer pointer) {
  auto& image = object.addComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = pointer == Pointer::Blocks;
  return image;
}

engine::Image& UiImage(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                       glm::vec2 position, glm::vec2 size, glm::vec4 color, Pointer pointer) {
  return AddImage(UiBox(name, parent, anchor, pivot, position, size), color, pointer);
}

engine::Image& UiPanel(const std::string& name, engine::Transform& parent, glm::vec4 color, Pointer pointer) {
  return AddImage(UiFill(name, parent), color, pointer);
}

engine::Text& UiText(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size, const std::string& text, float fontSize, glm::vec4 color,
                     engine::TextAlign align) {
  auto& label = UiBox(name, parent, anchor, pivot, position, size).addComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = align;
  return label;
}

engine::Button& UiButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, glm::vec2 size, glm::vec4 face, const std::string& caption,
                         float fontSize, glm::vec4 captionColor) {
  engine::Image& image = UiImage(name, parent, anchor, pivot, position, size, face, Pointer::Blocks);
  auto& button = image.gameObject().addComponent<engine::Button>();
  button.targetGraphic = &image;
  // The caption is a child of the face, centred on it and given the same size, so it moves with
  // the button and MiddleCenter centres it over the whole face.
  UiText("Label", image.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size, caption, fontSize, captionColor,
         engine::TextAlign::MiddleCenter);
  return button;
}

}  // namespace Ormund
