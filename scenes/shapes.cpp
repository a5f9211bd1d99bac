#include "scenes/shapes.h"

#include "engine/core/world.h"
#include "engine/render/visuals.h"

namespace Ormund {

Finish Shade(const Finish& finish, float by) {
  return {glm::vec4(glm::vec3(finish.color) * by, finish.color.a), finish.surface};
}

engine::GameObject& Shape(const std::string& name, engine::Transform* parent, engine::MeshKind mesh, glm::vec3 position,
                          glm::vec3 scale, const Finish& finish) {
  engine::GameObject& object = engine::World::current().createObject(name, parent);
  object.transform().setLocalPosition(position);
  object.transform().setLocalScale(scale);
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.setColor(finish.color);
  renderer.material().surface = finish.surface;
  return object;
}

void MakeGlow(engine::GameObject& part) { part.getComponent<engine::MeshRenderer>()->material().unlit = true; }

engine::GameObject& ModelParts::part(const char* name, engine::MeshKind mesh, glm::vec3 at, glm::vec3 scale,
                                     const Finish& finish, glm::vec3 euler) const {
  engine::GameObject& object = Shape(name, parent, mesh, at, scale, finish);
  if (euler != glm::vec3(0.0f)) object.transform().setLocalEulerAngles(euler);
  object.getComponent<engine::MeshRenderer>()->material().rim = 1.0f;
  return object;
}

engine::GameObject& ModelParts::glow(const char* name, engine::MeshKind mesh, glm::vec3 at, glm::vec3 scale,
                                     glm::vec4 color, glm::vec3 euler) const {
  engine::GameObject& object = part(name, mesh, at, scale, color, euler);
  MakeGlow(object);
  return object;
}

engine::Transform& ModelParts::pivot(const char* name, glm::vec3 at) const {
  engine::GameObject& object = engine::World::current().createObject(name, parent);
  object.transform().setLocalPosition(at);
  return object.transform();
}

}  // namespace Ormund
