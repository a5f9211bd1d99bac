/*
 * Finds how far along a ray a box or a sphere is first hit, with the collider's transform applied.
 * Both shapes read a cached placement, refreshed when the transform has changed since it was
 * stamped; the box also needs the inverse matrix, worked out on first request after a refresh. A
 * box is screened with a cheap sphere before it is cut against its slabs in local space.
 */
#include "engine/render/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

const Collider::Placement& Collider::placement() const {
  const Transform& t = transform();
  Placement& p = placement_.value;
  // A refresh rewrites the cache in place, so references handed out earlier see the new values.
  // Clearing `inverted` below makes toLocal() invert the new matrix.
  if (p.known && t.lastChangeAbove() <= p.at) return p;
  p.toWorld = t.localToWorld();
  p.scale = t.lossyScale();
  for (int axis = 0; axis < 3; ++axis) p.axisLengths[axis] = glm::length(glm::vec3(p.toWorld[axis]));
  p.at = Transform::changeClock();
  p.known = true;
  p.inverted = false;
  return p;
}

const glm::mat4& Collider::toLocal() const {
  placement();
  Placement& p = placement_.value;
  if (!p.inverted) {
    p.toLocal = glm::inverse(p.toWorld);
    p.inverted = true;
  }
  return p.toLocal;
}

bool Collider::passesNear(const Ray& ray, glm::vec3 at, float reach) const {
  const glm::vec3 offset = glm::vec3(placement().toWorld * glm::vec4(at, 1.0f)) - ray.origin;
  const float along = glm::dot(offset, ray.direction);
  // Squared distance from the ray's whole line, by Pythagoras: offset (3, 4, 0) and a ray along x
  // give 25 - 9 = 16, so a reach of 4 still passes. The division lets the direction have any
  // length.
  const float across = glm::dot(offset, offset) - along * along / glm::dot(ray.direction, ray.direction);
  return across <= reach * reach;
}

glm::vec3 Collider::worldCenter() const { return glm::vec3(placement().toWorld * glm::vec4(center, 1.0f)); }

std::optional<float> BoxCollider::raycast(const Ray& ray) const {
  glm::vec3 half = size * 0.5f;
  // Most boxes are nowhere near the ray: a sphere around the box tells.
  const Placement& placed = placement();
  // Half sizes times the axes' world lengths, summed, are at least the distance to the farthest
  // corner, so no box that is hit gets rejected here.
  if (!passesNear(ray, center, glm::dot(glm::abs(half), placed.axisLengths))) return std::nullopt;
  // Slab test in the collider's own space, so rotation and scale apply.
  const glm::mat4& local = toLocal();
  glm::vec3 o = glm::vec3(local * glm::vec4(ray.origin, 1.0f)) - center;
  glm::vec3 d = glm::vec3(local * glm::vec4(ray.direction, 0.0f));
  float tMin = -1e30f, tMax = 1e30f;
  for (int i = 0; i < 3; ++i) {
    // The ray runs parallel to this pair of faces: it either lies between them throughout or
    // misses, and dividing would blow up.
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
  // From inside the box tMin is negative, and the exit point is the hit.
  float tLocal = tMin >= 0.0f ? tMin : tMax;
  // Back to world distance along the (unit) world ray.
  glm::vec3 hitLocal = o + center + d * tLocal;
  glm::vec3 hitWorld = glm::vec3(placed.toWorld * glm::vec4(hitLocal, 1.0f));
  return glm::length(hitWorld - ray.origin);
}

std::optional<float> SphereCollider::raycast(const Ray& ray) const {
  glm::vec3 c = worldCenter();
  glm::vec3 s = placement().scale;
  float r = radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  glm::vec3 oc = ray.origin - c;
  float b = glm::dot(oc, ray.direction);
  // The quadratic's leading term is left out, so the ray's direction must have unit length.
  float disc = b * b - (glm::dot(oc, oc) - r * r);
  if (disc < 0.0f) return std::nullopt;
  float sq = std::sqrt(disc);
  float t = -b - sq;
  if (t < 0.0f) t = -b + sq;
  if (t < 0.0f) return std::nullopt;
  return t;
}

}  // namespace engine
