#include "engine/core/world.h"
#include "scenes/main/main_parts.h"
#include "scenes/shapes.h"

namespace Ormund::main_scene {

glm::quat FacingCamera() {
  engine::GameObject& probe = engine::World::current().createTemplate("FacingProbe");
  probe.transform().setPosition(Layout::kCameraPosition);
  probe.transform().lookAt(Layout::kCameraTarget);
  glm::quat rotation = probe.transform().rotation();
  engine::World::current().destroyImmediate(probe);
  return rotation;
}

engine::GameObject& Shape(const std::string& name, engine::MeshKind mesh, glm::vec3 position, glm::vec3 scale,
                          const Finish& finish, engine::Transform* parent) {
  return Ormund::Shape(name, parent, mesh, position, scale, finish);
}

}  // namespace Ormund::main_scene
