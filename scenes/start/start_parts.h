#pragma once
#include "scenes/shapes.h"
// The pieces of the start and loading screens.
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/visuals.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Ormund {
class AspectLayout;
}

namespace Ormund::start_scene {

glm::vec4 Rgb(int hex, float alpha = 1.0f);

// The candle-lit table the monster stands on, with its camera and lights.
engine::Camera& BuildTable();
// The monster rig on the table: body, head, eyes, arms and legs, animated.
engine::GameObject& BuildMonster(glm::vec3 position);
// One procedural clip per action state of the monster; idle loops.
void AddMonsterStates(engine::Animator& animator);
// Title, controls and sounds; the layout follows the screen shape through `camera` too.
void BuildInterface(engine::Camera& camera);

// Interface helpers. `anchor` is a point of the parent (0..1); the object's
// pivot sits there, moved by `position`.
engine::RectTransform& Rect(engine::GameObject& object);
engine::GameObject& UIBox(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size);
engine::Image& Panel(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, glm::vec4 color);
engine::Text& Label(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, const std::string& text, float fontSize, glm::vec4 color);
// A screen canvas whose layout follows the shape of the screen.
AspectLayout& ScreenCanvas(engine::Camera& camera);

}  // namespace Ormund::start_scene
