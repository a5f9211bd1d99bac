/*
 * Finds how far along a ray a box or sphere is first hit, giving no value on a miss. The box
 * carries the ray into its local space and the hit point back, while the sphere stays in world
 * space with a scaled radius. A ray that starts inside either shape gets the distance to where it
 * leaves.
 */
#include "engine/render/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

glm::vec3 Collider::worldCenter() const { return transform().transformPoint(center); }

std::optional<float> BoxCollider::raycast(const Ray& ray) const {
  // Slab test in the collider's own space, so rotation and scale apply.
  glm::mat4 toLocal = transform().worldToLocal();
  glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)) - center;
  glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
  glm::vec3 half = size * 0.5f;
  float tMin = -1e30f, tMax = 1e30f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces would divide by almost zero, so only the origin's place
    // between them counts.
    if (std::abs(d[i]) < 1e-9f) {
      if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i];
    float t2 = (half[i] - o[i]) / d[i];
    tMin = std::max(tMin, std::min(t1, t2));
    tMax = std::min(tMax, std::max(t1, t2));
  }
  if (tMax < std::max(tMin, 0.0f)) return std::nullopt;
  float tLocal = tMin >= 0.0f ? tMin : tMax;
  // Back to world distance along the (unit) world ray.
  glm::vec3 hitLocal = o + center + d * tLocal;
  glm::vec3 hitWorld = transform().transformPoint(hitLocal);
  return glm::length(hitWorld - ray.origin);
}

std::optional<float> SphereCollider::raycast(const Ray& ray) const {
  glm::vec3 c = worldCenter();
  glm::vec3 s = transform().lossyScale();
  // The largest axis scale keeps the shape round: radius 0.5 under scale (1, 2, 1) becomes 1.
  float r = radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  glm::vec3 oc = ray.origin - c;
  float b = glm::dot(oc, ray.direction);
  // Leaving out the quadratic's leading factor relies on a unit direction. From 5 units away,
  // aimed at the centre of radius 1: b = -5, disc = 25 - 24 = 1, t = 4.
  float disc = b * b - (glm::dot(oc, oc) - r * r);
  if (disc < 0.0f) return std::nullopt;
  float sq = std::sqrt(disc);
  float t = -b - sq;
  if (t < 0.0f) t = -b + sq;
  if (t < 0.0f) return std::nullopt;
  return t;
}

}  // namespace engine
