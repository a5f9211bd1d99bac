#include "engine/render/mesh_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOutlineError = 0.5f;  // pixels
constexpr float kLatheRadius = 0.5f;     // of every round primitive
// Blended light stays within a few hundredths of the true one where no
// triangle is longer than this part of the distance to what lights it or
// looks at it (the falloff and the highlight change on about that scale).
constexpr float kEdgePerDistance = 0.5f;

bool isRound(MeshKind kind) {
  return kind == MeshKind::Cylinder || kind == MeshKind::Sphere || kind == MeshKind::Cone ||
         kind == MeshKind::Capsule;
}

// From `point` to the nearest point of the box that holds the mesh, in world units.
float distanceToBounds(const MeshDraw& mesh, glm::vec3 point) {
  const glm::vec3 local(glm::inverse(mesh.model) * glm::vec4(point, 1.0f));
  const glm::vec3 half = halfExtent(mesh.mesh);
  const glm::vec3 nearest(mesh.model * glm::vec4(glm::clamp(local, -half, half), 1.0f));
  return glm::distance(nearest, point);
}

// The longest triangle edge of a round mesh with `segments`, scaled by `scale` (per local axis).
float longestRoundEdge(MeshKind kind, int segments, glm::vec3 scale) {
  const float radius = kLatheRadius * std::max(scale.x, scale.z);
  const float around = 2.0f * kPi * radius / float(segments);
  const float meridian = kPi * kLatheRadius * scale.y / float(segments / 2);  // pole to pole in segments / 2 steps
  switch (kind) {
    case MeshKind::Sphere: return std::max(around, meridian);
    case MeshKind::Capsule: return std::max({around, meridian, scale.y});  // the straight part is one step
    case MeshKind::Cylinder: return std::max({around, radius, 2.0f * scale.y});
    case MeshKind::Cone: return std::max({around, radius, std::hypot(radius, scale.y)});
    default: return 0.0f;
  }
}

// The faces of a box the camera is in front of; all of them from inside.
unsigned facesSeen(const MeshDraw& mesh, glm::vec3 camera) {
  const glm::vec3 local(glm::inverse(mesh.model) * glm::vec4(camera, 1.0f));
  unsigned faces = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (local[axis] > 0.5f) faces |= 1u << (2 * axis);
    if (local[axis] < -0.5f) faces |= 2u << (2 * axis);
  }
  return faces ? faces : kAllFaces;
}

int cellsFor(float length, float edge) {
  int cells = 1;
  while (cells <= kMaxCells && float(cells) * edge < length) cells *= 2;
  return cells;
}

}  // namespace

MeshView viewMesh(const MeshDraw& mesh, const CameraView& camera, float viewportHeight,
                  const std::vector<LightDraw>& lights, const LightsReaching& reach) {
  const glm::mat3 linear(mesh.model);
  const glm::vec3 axes(glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2]));
  const float scale = std::max({axes.x, axes.y, axes.z});
  const glm::vec4 centre = camera.view * mesh.model[3];
  // The point of the bounding sphere nearest the viewer, who looks down -z.
  const glm::vec4 nearest = camera.projection * (centre + glm::vec4(0.0f, 0.0f, boundingRadius(mesh.mesh) * scale, 0.0f));
  const bool inFront = nearest.w > 0.0f && nearest.z > -nearest.w;

  MeshView view;
  if (isRound(mesh.mesh) && inFront) {
    const float pixels = kLatheRadius * scale * std::fabs(camera.projection[1][1]) * viewportHeight * 0.5f / nearest.w;
    for (int segments : kDetailLevels) {
      if (pixels * (1.0f - std::cos(std::numbers::pi_v<float> / float(segments))) <= kOutlineError) {
        view.segments = segments;
        break;
      }
    }
  }
  // A mirroring transform turns the winding round; the sign of the whole
  // projective map tells (standard GL, counter-clockwise in front, is negative).
  const float orientation = glm::determinant(camera.projection * camera.view * mesh.model);
  if (isClosed(mesh.mesh) && inFront && std::isfinite(orientation) && orientation != 0.0f) {
    view.front = orientation < 0.0f ? FrontFaces::CounterClockwise : FrontFaces::Clockwise;
  }

  if (mesh.unlit) return view;
  float closest = distanceToBounds(mesh, camera.position);
  for (int k = 0; k < reach.count; ++k) {
    const LightDraw& light = lights.at(reach.index[std::size_t(k)]);
    if (!light.directional) closest = std::min(closest, distanceToBounds(mesh, light.position));
  }
  const float edge = kEdgePerDistance * closest;
  if (isFlat(mesh.mesh)) {
    const glm::vec3 size = 2.0f * halfExtent(mesh.mesh) * axes;
    for (int axis = 0; axis < 3; ++axis) view.cells[axis] = cellsFor(size[axis], edge);
    view.perPixelLight = std::max({view.cells.x, view.cells.y, view.cells.z}) > kMaxCells;
    if (mesh.mesh == MeshKind::Box) view.splitFaces = facesSeen(mesh, camera.position);
  } else {
    view.perPixelLight = !(longestRoundEdge(mesh.mesh, view.segments, axes) <= edge);
  }
  if (view.perPixelLight || view.cells == glm::ivec3(1)) {
    view.cells = glm::ivec3(1);
    view.splitFaces = kAllFaces;
  }
  return view;
}

}  // namespace engine
