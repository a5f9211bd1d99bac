#include "scenes/overlay/overlay_kit.h"

namespace Ormund::overlay {

engine::Button& Control(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                        const std::string& text, std::function<void()> onClick) {
  size = glm::max(size, glm::vec2(kTouchSize));
  engine::Image& frame = UiImage(name, parent, kCentre, kCentre, position, size, Rgb(0xb08a4a), Pointer::Blocks);
  engine::Image& face = UiImage("Face", frame.transform(), kCentre, kCentre, {0.0f, 0.0f}, size - glm::vec2(6.0f),
                                Rgb(0x4a2a1c), Pointer::PassesThrough);
  Caption("Label", frame.transform(), {0.0f, 0.0f}, size - glm::vec2(12.0f), text, 30.0f);
  auto& button = frame.gameObject().addComponent<engine::Button>();
  button.targetGraphic = &face;
  button.onClick.addListener(std::move(onClick));
  return button;
}

engine::GameObject& Dialog(const std::string& name, engine::Transform& canvas, glm::vec2 size, const std::string& title,
                           float titleY) {
  engine::Image& dim = UiPanel(name, canvas, Rgb(0x050306, 0.78f), Pointer::Blocks);
  UiImage("Panel", dim.transform(), kCentre, kCentre, {0.0f, 0.0f}, size, kDialogPanel, Pointer::PassesThrough);
  Caption("Title", dim.transform(), {0.0f, titleY}, {size.x - 220.0f, 70.0f}, title, 40.0f, kTitleGold);
  return dim.gameObject();
}

engine::Text& Caption(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                      const std::string& text, float fontSize, glm::vec4 colour) {
  return UiText(name, parent, kCentre, kCentre, position, size, text, fontSize, colour, engine::TextAlign::MiddleCenter);
}

}  // namespace Ormund::overlay
