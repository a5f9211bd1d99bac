#pragma once
// Pointer targets in the world. Only enabled colliders on active objects are hit.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace engine {

class Collider : public Component {
 public:
  glm::vec3 center{0.0f};
  // Distance along the ray to the first hit, if any.
  virtual std::optional<float> raycast(const Ray& ray) const = 0;
  glm::vec3 worldCenter() const;
};

class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)
 public:
  glm::vec3 size{1.0f};
  std::optional<float> raycast(const Ray& ray) const override;
};

class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;
  std::optional<float> raycast(const Ray& ray) const override;
};

}  // namespace engine
