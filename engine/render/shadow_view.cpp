#include "engine/render/shadow_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/primitive_meshes.h"

namespace engine {

namespace {

using Polygon = std::vector<glm::vec3>;
// Points p with dot(plane.xyz, p) + plane.w >= 0 are inside.
using Plane = glm::vec4;

float side(const Plane& plane, glm::vec3 p) { return glm::dot(glm::vec3(plane), p) + plane.w; }

Polygon clip(const Polygon& polygon, const Plane& plane) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float sa = side(plane, a), sb = side(plane, b);
    if (sa >= 0.0f) kept.push_back(a);
    if ((sa >= 0.0f) != (sb >= 0.0f)) kept.push_back(a + (b - a) * (sa / (sa - sb)));
  }
  return kept;
}

// The six faces of a hexahedron given by its corners, corner i having bit 0
// of i for x, bit 1 for y and bit 2 for z (low or high).
std::array<Polygon, 6> faces(const std::array<glm::vec3, 8>& c) {
  return {{{c[0], c[2], c[6], c[4]}, {c[1], c[5], c[7], c[3]}, {c[0], c[4], c[5], c[1]},
           {c[2], c[3], c[7], c[6]}, {c[0], c[1], c[3], c[2]}, {c[4], c[6], c[7], c[5]}}};
}

// Every corner of the solid where the convex hexahedra `a` and `b` (with
// their inward planes) overlap: each one's faces clipped by the other's planes.
void overlapCorners(const std::array<glm::vec3, 8>& a, const std::array<Plane, 6>& aPlanes,
                    const std::array<glm::vec3, 8>& b, const std::array<Plane, 6>& bPlanes,
                    std::vector<glm::vec3>& corners) {
  const auto add = [&](const std::array<glm::vec3, 8>& solid, const std::array<Plane, 6>& by) {
    for (Polygon face : faces(solid)) {
      for (const Plane& plane : by) face = clip(face, plane);
      corners.insert(corners.end(), face.begin(), face.end());
    }
  };
  add(a, bPlanes);
  add(b, aPlanes);
}

std::array<glm::vec3, 8> meshCorners(const MeshDraw& mesh) {
  const glm::vec3 half = halfExtent(mesh.mesh);
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    corners[std::size_t(i)] = glm::vec3(mesh.model * glm::vec4(local, 1.0f));
  }
  return corners;
}

}  // namespace

std::optional<std::size_t> keyLight(const RenderList& list) {
  for (std::size_t i = 0; i < list.lights.size(); ++i) {
    if (list.lights[i].castsShadows && list.lights[i].directional) return i;
  }
  return std::nullopt;
}

bool castsShadow(const MeshDraw& mesh) { return !mesh.unlit && mesh.surface != Surface::Shadow; }

std::optional<ShadowView> fitShadowView(const CameraView& camera, const LightDraw& light,
                                        const std::vector<MeshDraw>& meshes, int mapTexels) {
  // The box round everything that casts or takes a shadow.
  glm::vec3 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
  std::vector<glm::vec3> casters;
  for (const MeshDraw& mesh : meshes) {
    if (!castsShadow(mesh)) continue;
    for (const glm::vec3& corner : meshCorners(mesh)) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
      casters.push_back(corner);
    }
  }
  if (casters.empty() || mapTexels <= 0) return std::nullopt;
  std::array<glm::vec3, 8> box;
  for (int i = 0; i < 8; ++i) box[std::size_t(i)] = {(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z};
  const std::array<Plane, 6> boxPlanes = {{{1, 0, 0, -low.x}, {-1, 0, 0, high.x}, {0, 1, 0, -low.y},
                                           {0, -1, 0, high.y}, {0, 0, 1, -low.z}, {0, 0, -1, high.z}}};

  // The camera's frustum, from its clip space cube.
  const glm::mat4 viewProjection = camera.projection * camera.view;
  const glm::mat4 toWorld = glm::inverse(viewProjection);
  std::array<glm::vec3, 8> frustum;
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 p = toWorld * glm::vec4((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1, 1.0f);
    frustum[std::size_t(i)] = glm::vec3(p) / p.w;
  }
  const glm::mat4 rows = glm::transpose(viewProjection);
  std::array<Plane, 6> frustumPlanes;
  for (int axis = 0; axis < 3; ++axis) {
    frustumPlanes[std::size_t(2 * axis)] = rows[3] + rows[axis];
    frustumPlanes[std::size_t(2 * axis + 1)] = rows[3] - rows[axis];
  }
  std::vector<glm::vec3> seen;
  overlapCorners(box, boxPlanes, frustum, frustumPlanes, seen);
  if (seen.empty()) return std::nullopt;

  // Looking along the light, from beyond the box.
  const glm::vec3 along = glm::normalize(light.direction);
  const glm::vec3 up = std::fabs(along.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 centre = (low + high) * 0.5f;
  const glm::mat4 view = glm::lookAt(centre - along * glm::length(high - low), centre, up);
  glm::vec3 seenLow(std::numeric_limits<float>::infinity()), seenHigh(-std::numeric_limits<float>::infinity());
  for (const glm::vec3& p : seen) {
    const glm::vec3 v(view * glm::vec4(p, 1.0f));
    seenLow = glm::min(seenLow, v);
    seenHigh = glm::max(seenHigh, v);
  }
  float nearest = -seenHigh.z;
  for (const glm::vec3& p : casters) nearest = std::min(nearest, -(view * glm::vec4(p, 1.0f)).z);
  const float farthest = -seenLow.z;

  // A square of a size from a fixed ladder, on whole texels: a camera that
  // stays keeps the map exactly where it was, one that moves seldom shifts it.
  const float extent = std::max({seenHigh.x - seenLow.x, seenHigh.y - seenLow.y, 1e-3f});
  const float size = std::exp2(std::ceil(std::log2(extent) * 4.0f) / 4.0f);
  const float texel = size / float(mapTexels);
  const glm::vec2 middle = (glm::vec2(seenLow) + glm::vec2(seenHigh)) * 0.5f;
  const glm::vec2 corner = glm::floor((middle - size * 0.5f) / texel) * texel;
  const float margin = 0.01f * (farthest - nearest) + 1e-3f;
  const glm::mat4 projection =
      glm::ortho(corner.x, corner.x + size, corner.y, corner.y + size, nearest - margin, farthest + margin);
  return ShadowView{projection * view, texel};
}

}  // namespace engine
