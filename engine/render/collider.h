#pragma once
// Pointer targets in the world. Only enabled colliders on active objects are hit.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/uncopied.h"
#include "engine/render/camera.h"

namespace engine {

class Collider : public Component {
 public:
  static constexpr Listed kListed = Listed::Collider;
  Listed listedAs() const override { return kListed; }
  glm::vec3 center{0.0f};
  // Distance along the ray to the first hit, if any.
  virtual std::optional<float> raycast(const Ray& ray) const = 0;
  glm::vec3 worldCenter() const;

 protected:
  // Where the collider's transform puts it, worked out again only once that
  // transform or one above it has moved.
  struct Placement {
    glm::mat4 toWorld{1.0f};
    glm::mat4 toLocal{1.0f};  // once asked for
    glm::vec3 scale{1.0f};
    glm::vec3 axisLengths{1.0f};  // of the local axes in the world
    std::uint64_t at = 0;
    bool known = false;
    bool inverted = false;
  };
  const Placement& placement() const;
  const glm::mat4& toLocal() const;
  // False when the ray passes farther than `reach` from the local point `at`.
  bool passesNear(const Ray& ray, glm::vec3 at, float reach) const;

 private:
  mutable Uncopied<Placement> placement_;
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
