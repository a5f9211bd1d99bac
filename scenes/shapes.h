#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/render_list.h"

namespace Ormund {

// A primitive mesh object with its own colour, placed in its parent's space.
engine::GameObject& Shape(const std::string& name, engine::Transform* parent, engine::MeshKind mesh, glm::vec3 position,
                          glm::vec3 scale, glm::vec4 color);

// A number from -1 to 1 that stands for `seed`, the same on every run: the
// small differences between things made alike (tiles, planks, stones).
float Wobble(unsigned seed);
// `color` with its brightness and warmth moved by up to `amount` either way.
glm::vec4 VariedColor(glm::vec4 color, unsigned seed, float amount);

// The part ignores the light: flames, gems, auras.
void MakeGlow(engine::GameObject& part);

// Places the parts of one model under a parent, in its space; a part may be
// turned. Parts take the scene's rim light, so a model stands out from the table.
struct ModelParts {
  engine::Transform* parent;
  engine::GameObject& part(const char* name, engine::MeshKind mesh, glm::vec3 at, glm::vec3 scale, glm::vec4 color,
                           glm::vec3 euler = glm::vec3(0.0f)) const;
  engine::GameObject& glow(const char* name, engine::MeshKind mesh, glm::vec3 at, glm::vec3 scale, glm::vec4 color,
                           glm::vec3 euler = glm::vec3(0.0f)) const;
  // An empty object to turn a group of parts about.
  engine::Transform& pivot(const char* name, glm::vec3 at) const;
};

}  // namespace Ormund
