#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/platform/render_list.h"

namespace Ormund {

// A colour and what it is painted on: a palette entry. It reads as its colour
// wherever one is wanted.
struct Finish {
  Finish(glm::vec4 color, engine::Surface surface = engine::Surface::Plain) : color(color), surface(surface) {}
  operator glm::vec4() const { return color; }
  glm::vec4 color;
  engine::Surface surface;
};

// The same finish, lighter or darker by `by`.
Finish Shade(const Finish& finish, float by);

// A primitive mesh object with its own colour, placed in its parent's space;
// a bare colour is plain.
engine::GameObject& Shape(const std::string& name, engine::Transform* parent, engine::MeshKind mesh, glm::vec3 position,
                          glm::vec3 scale, const Finish& finish);
inline engine::GameObject& Shape(const std::string& name, engine::Transform* parent, engine::MeshKind mesh,
                                 glm::vec3 position, glm::vec3 scale, glm::vec4 color) {
  return Shape(name, parent, mesh, position, scale, Finish(color));
}

// A number from -1 to 1 that stands for `seed`, the same on every run: the
// small differences between things made alike (tiles, planks, stones).
float Wobble(unsigned seed);
// `finish` with its brightness and warmth moved by up to `amount` either way.
Finish VariedColor(const Finish& finish, unsigned seed, float amount);

// The part ignores the light: flames, gems, auras.
void MakeGlow(engine::GameObject& part);

// Places the parts of one model under a parent, in its space; a part may be
// turned. Parts take the scene's rim light, so a model stands out from the table;
// a part of a bare colour is painted, as on a miniature.
struct ModelParts {
  engine::Transform* parent;
  engine::GameObject& part(const char* name, engine::MeshKind mesh, glm::vec3 at, glm::vec3 scale, const Finish& finish,
                           glm::vec3 euler = glm::vec3(0.0f)) const;
  engine::GameObject& part(const char* name, engine::MeshKind mesh, glm::vec3 at, glm::vec3 scale, glm::vec4 color,
                           glm::vec3 euler = glm::vec3(0.0f)) const {
    return part(name, mesh, at, scale, Finish(color, engine::Surface::Paint), euler);
  }
  engine::GameObject& glow(const char* name, engine::MeshKind mesh, glm::vec3 at, glm::vec3 scale, glm::vec4 color,
                           glm::vec3 euler = glm::vec3(0.0f)) const;
  // An empty object to turn a group of parts about.
  engine::Transform& pivot(const char* name, glm::vec3 at) const;
};

}  // namespace Ormund
