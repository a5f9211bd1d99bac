#include "scenes/shapes.h"

#include "engine/core/world.h"
#include "engine/render/visuals.h"

namespace Ormund {

engine::GameObject& Shape(const std::string& name, engine::Transform* parent, engine::MeshKind mesh, glm::vec3 position,
                          glm::vec3 scale, glm::vec4 color) {
  engine::GameObject& object = engine::World::current().createObject(name, parent);
  object.transform().setLocalPosition(position);
  object.transform().setLocalScale(scale);
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.setColor(color);
  return object;
}

}  // namespace Ormund
