#pragma once
// Builds the interface objects of the scenes. Every rectangle is placed the
// same way: its `pivot` (a point of itself, 0..1) sits on `anchor` (a point of
// its parent, 0..1), moved by `position` in canvas pixels.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "scenes/colour.h"

namespace Ormund {

// Whether an image takes presses or lets them through to what lies behind.
enum class Pointer { Blocks, PassesThrough };

engine::RectTransform& Rect(engine::GameObject& object);

engine::GameObject& UiBox(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                          glm::vec2 position, glm::vec2 size);
// A box that fills its parent.
engine::GameObject& UiFill(const std::string& name, engine::Transform& parent);

engine::Image& AddImage(engine::GameObject& object, glm::vec4 color, Pointer pointer);
engine::Image& UiImage(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                       glm::vec2 position, glm::vec2 size, glm::vec4 color, Pointer pointer);
// A plain image that fills its parent; a blocking one keeps the pointer off what lies behind.
engine::Image& UiPanel(const std::string& name, engine::Transform& parent, glm::vec4 color, Pointer pointer);

// Texts never take presses.
engine::Text& UiText(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size, const std::string& text, float fontSize, glm::vec4 color,
                     engine::TextAlign align);

// A face that takes presses, with a centred caption as large as the button.
engine::Button& UiButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, glm::vec2 size, glm::vec4 face, const std::string& caption,
                         float fontSize, glm::vec4 captionColor);

}  // namespace Ormund
