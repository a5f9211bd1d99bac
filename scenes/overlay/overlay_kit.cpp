/*
 * Builds the overlay's shared parts on top of the interface kit and measures the real time an
 * update stands for. Controls, captions and dialogs are laid out from their parent's centre, and a
 * dialog gets its title through Caption. Place can take other anchors.
 */
#include "scenes/overlay/overlay_kit.h"

#include "engine/loop/engine.h"
#include "engine/core/time.h"
#include "scenes/aspect_layout.h"

namespace Ormund::overlay {

// Width and height are raised to kTouchSize separately: 200 by 60 becomes 200 by 96.
engine::Button& Control(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                        const std::string& text, std::function<void()> onClick) {
  engine::Button& button = UiButton(name, parent, kCentre, kCentre, position, glm::max(size, glm::vec2(kTouchSize)),
                                    PanelLook::kControlFace, text, TypeScale::kHeading, Rgb(0xf3e6c8));
  button.onClick.addListener(std::move(onClick));
  return button;
}

// Panel and title are children of the cover, whose object is returned, so the caller holds the
// whole dialog by it.
engine::GameObject& Dialog(const std::string& name, engine::Transform& canvas, glm::vec2 size, const std::string& title,
                           float titleY) {
  engine::Image& cover = UiPanel(name, canvas, glm::vec4(0.0f), Pointer::Blocks);
  // The band reaches a little below the title's line.
  const float band = title.empty() ? 0.0f : size.y * 0.5f - titleY + 50.0f;
  // The band depends on the title's height above the middle: a panel 600 high with its title at
  // 240 gets 300 - 240 + 50 = 110.
  UiFramedPanel("Panel", cover.transform(), kCentre, kCentre, {0.0f, 0.0f}, size, Pointer::PassesThrough, band);
  Caption("Title", cover.transform(), {0.0f, titleY}, {size.x - 220.0f, 70.0f}, title, TypeScale::kHeading, kTitleGold);
  return cover.gameObject();
}

void Place(AspectLayout& places, engine::RectTransform& rect, glm::vec2 wideAnchor, glm::vec2 wide, glm::vec2 wideSize,
           glm::vec2 tallAnchor, glm::vec2 tall, glm::vec2 tallSize) {
  rect.anchorMin = rect.anchorMax = wideAnchor;
  rect.setAnchoredPosition(wide);
  rect.sizeDelta = wideSize;
  places.addTall(rect, tallAnchor, tall, tallSize);
}

void Place(AspectLayout& places, engine::Component& part, glm::vec2 wide, glm::vec2 wideSize, glm::vec2 tall,
           glm::vec2 tallSize) {
  Place(places, Rect(part.gameObject()), kCentre, wide, wideSize, kCentre, tall, tallSize);
}

engine::Text& Caption(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                      const std::string& text, float fontSize, glm::vec4 colour) {
  return UiText(name, parent, kCentre, kCentre, position, size, text, fontSize, colour, engine::TextAlign::MiddleCenter);
}

float SecondsOfUpdate() {
  engine::Engine& engine = engine::Engine::current();
  if (engine.paused()) return engine::Time::frameDeltaTime();
  // Dividing keeps several updates in a frame from counting too much time: 0.02 at 2 steps and
  // speed 2 gives 0.005.
  return engine::Time::deltaTime() / static_cast<float>(engine.stepsPerFrame() * engine.runs().speed());
}

}  // namespace Ormund::overlay
