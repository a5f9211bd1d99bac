/*
 * Small builders for interface objects in the current world. The box helper creates and places an
 * object, and the image and text helpers each add one component to such a box. The canvas helper
 * joins canvas, camera and layout on one object.
 */
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "scenes/start/aspect_layout.h"
#include "scenes/start/start_parts.h"

namespace Ormund::start_scene {

// Red is the highest of the three bytes: 0xf0c66b gives 240, 198 and 107 over 255, about 0.94,
// 0.78 and 0.42. Bits above the low 24 are ignored.
glm::vec4 Rgb(int hex, float alpha) {
  return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f, float(hex & 0xff) / 255.0f, alpha};
}

// Throws std::bad_cast when the transform isn't a RectTransform, so pass only interface objects.
engine::RectTransform& Rect(engine::GameObject& object) { return dynamic_cast<engine::RectTransform&>(object.transform()); }

engine::GameObject& UIBox(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size) {
  engine::GameObject& object = engine::World::current().createUIObject(name, &parent);
  engine::RectTransform& rect = Rect(object);
  // With both anchors on one point, the size below is the whole size and doesn't stretch with the
  // parent.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.sizeDelta = size;
  rect.setAnchoredPosition(position);
  return object;
}

engine::Image& Panel(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, glm::vec4 color) {
  auto& image = UIBox(name, parent, anchor, position, size).addComponent<engine::Image>();
  image.color = color;
  // Decoration only: presses pass through to what lies behind.
  image.raycastTarget = false;
  return image;
}

engine::Text& Label(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, const std::string& text, float fontSize, glm::vec4 color) {
  auto& label = UIBox(name, parent, anchor, position, size).addComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

AspectLayout& ScreenCanvas(engine::Camera& camera) {
  engine::GameObject& canvas = engine::World::current().createUIObject("Canvas");
  auto& layout = canvas.addComponent<AspectLayout>();
  layout.canvas = &canvas.addComponent<engine::Canvas>();
  layout.camera = &camera;
  // Copied once, so the camera's field of view must be set before this call.
  layout.verticalFov = camera.fieldOfView;
  return layout;
}

}  // namespace Ormund::start_scene
