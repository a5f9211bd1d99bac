#pragma once
// The overlay's pressable control: the framed control of every screen, at
// least 96 canvas units (48 dp on a 2x phone) across, so that a finger finds it.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "scenes/interface_kit.h"

namespace Ormund {
class AspectLayout;
}

namespace Ormund::overlay {

constexpr float kTouchSize = 96.0f;
constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline const glm::vec4 kTitleGold = Rgb(0xf0c66b);

engine::Button& Control(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                        const std::string& text, std::function<void()> onClick);
// A dialog: the whole screen closed to presses, a framed panel in the middle,
// its title at `titleY` on the panel's band. The cover is clear: a full-screen
// shade costs a software renderer a screen of blending every frame it shows.
engine::GameObject& Dialog(const std::string& name, engine::Transform& canvas, glm::vec2 size, const std::string& title,
                           float titleY);
// Puts a rectangle at its wide place now and gives `places` its tall one.
void Place(AspectLayout& places, engine::RectTransform& rect, glm::vec2 wideAnchor, glm::vec2 wide, glm::vec2 wideSize,
           glm::vec2 tallAnchor, glm::vec2 tall, glm::vec2 tallSize);
// The same, centred on its parent on both shapes.
void Place(AspectLayout& places, engine::Component& part, glm::vec2 wide, glm::vec2 wideSize, glm::vec2 tall,
           glm::vec2 tallSize);

// The real seconds an update of the interface stands for: one runs at every
// game step while the game plays (several a frame at a higher speed or a
// lower frame rate), once a frame while it is paused.
float SecondsOfUpdate();

// A centred text.
engine::Text& Caption(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                      const std::string& text, float fontSize, glm::vec4 colour = Rgb(0xf3e6c8));

}  // namespace Ormund::overlay
