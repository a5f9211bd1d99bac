#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/render_list.h"

namespace Ormund {

// A primitive mesh object with its own colour, placed in its parent's space.
engine::GameObject& Shape(const std::string& name, engine::Transform* parent, engine::MeshKind mesh, glm::vec3 position,
                          glm::vec3 scale, glm::vec4 color);

}  // namespace Ormund
