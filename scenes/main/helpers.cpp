/*
 * Supplies the scene's text-facing rotation and a Shape overload whose optional parent comes last.
 */
#include "scenes/main/main_parts.h"
#include "scenes/shapes.h"

namespace Ormund::main_scene {

glm::quat FacingCamera() { return glm::angleAxis(glm::radians(Layout::kPitch), glm::vec3(1.0f, 0.0f, 0.0f)); }

engine::GameObject& Shape(const std::string& name, engine::MeshKind mesh, glm::vec3 position, glm::vec3 scale,
                          const Finish& finish, engine::Transform* parent) {
  // Qualified to reach the outer namespace's Shape, which takes the parent second.
  return Ormund::Shape(name, parent, mesh, position, scale, finish);
}

}  // namespace Ormund::main_scene
