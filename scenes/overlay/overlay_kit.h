#pragma once
// Building blocks of the overlay's panels: boxes, labels and pressable
// controls at least 96 units (48 dp on a 2x phone) across.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Ormund::overlay {

constexpr float kTouchSize = 96.0f;

glm::vec4 Colour(int hex, float alpha = 1.0f);
engine::RectTransform& Box(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size);
// A shaded box; `blocks` keeps presses off what lies behind it.
engine::Image& Shade(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                     glm::vec4 colour, bool blocks);
engine::Text& Caption(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                      const std::string& text, float fontSize, glm::vec4 colour = Colour(0xf3e6c8));
// A framed control with a centred caption named "Label".
engine::Button& Control(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                        const std::string& text, std::function<void()> onClick);

}  // namespace Ormund::overlay
