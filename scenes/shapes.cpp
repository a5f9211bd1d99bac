/*
 * Builds coloured primitives in the current world and varies their colours by seed. ModelParts
 * makes its parts through Shape, which creates the object and sets up its renderer, then turns
 * them and adds rim light; glow builds on part in turn. The colour functions hold no state, so a
 * seed gives the same look on every run.
 */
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

float Wobble(unsigned seed) {
  // An integer hash: neighbouring seeds give unrelated numbers.
  seed ^= seed >> 16;
  seed *= 0x7feb352du;
  seed ^= seed >> 15;
  seed *= 0x846ca68bu;
  seed ^= seed >> 16;
  // The low 16 bits are spread over the range: 0 gives -1 and 65535 gives 1.
  return float(seed & 0xffffu) / 32767.5f - 1.0f;
}

// Brightness and warmth come from two different seeds, so they vary apart. With an amount of 0.1,
// brightness runs from 0.9 to 1.1, and red and blue shift by up to 0.05 in opposite directions.
Finish VariedColor(const Finish& finish, unsigned seed, float amount) {
  const float bright = 1.0f + amount * Wobble(seed);
  const float warm = 0.5f * amount * Wobble(seed + 0x9e3779b9u);
  const glm::vec3 shifted = glm::vec3(finish.color) * bright * glm::vec3(1.0f + warm, 1.0f, 1.0f - warm);
  return {glm::vec4(glm::clamp(shifted, 0.0f, 1.0f), finish.color.a), finish.surface};
}

// The part must have a MeshRenderer, as those made by Shape do.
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
  // A bare colour picks the overload that paints the part.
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
