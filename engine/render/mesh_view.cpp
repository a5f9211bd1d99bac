#include "engine/render/mesh_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOutlineError = 0.75f;  // pixels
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

// The points that light or look at a mesh, in its own frame.
struct Viewpoints {
  std::array<glm::vec3, 1 + kMostLightsPerMesh> local;
  int count = 0;
};

// Cuts along `axis` of a flat mesh (half size `half`, scaled by `scale` per
// axis) that leave no cell wider than kEdgePerDistance times its distance to
// the nearest of `points`. False when even the narrowest cell is too wide.
bool cutsAlong(int axis, glm::vec3 half, glm::vec3 scale, const Viewpoints& points, std::uint64_t& cuts) {
  cuts = 0;
  const float step = 2.0f * half[axis] * scale[axis] / float(kMaxCells);  // world width of the narrowest cell
  if (!(step > 0.0f)) return true;
  // Of each point, the squared distance to the mesh's box across the other two axes.
  std::array<float, 1 + kMostLightsPerMesh> across{};
  for (int k = 0; k < points.count; ++k) {
    const glm::vec3 p = points.local[std::size_t(k)];
    const glm::vec3 off = scale * (p - glm::clamp(p, -half, half));
    across[std::size_t(k)] = glm::dot(off, off) - off[axis] * off[axis];
  }
  // From the cells `from` to `to` (of kMaxCells) to the nearest point, in world units.
  const auto distance = [&](int from, int to) {
    const float low = half[axis] * (2.0f * float(from) / float(kMaxCells) - 1.0f);
    const float high = half[axis] * (2.0f * float(to) / float(kMaxCells) - 1.0f);
    float nearest = std::numeric_limits<float>::infinity();
    for (int k = 0; k < points.count; ++k) {
      const float p = points.local[std::size_t(k)][axis];
      const float along = scale[axis] * (p - std::clamp(p, low, high));
      nearest = std::min(nearest, along * along + across[std::size_t(k)]);
    }
    return std::sqrt(nearest);
  };
  for (int at = 0; at < kMaxCells;) {
    int width = at == 0 ? kMaxCells : at & -at;  // the widest aligned cell that starts here
    while (!(float(width) * step <= kEdgePerDistance * distance(at, at + width))) {
      if (width == 1) return false;
      width /= 2;
    }
    at += width;
    if (at < kMaxCells) cuts |= 1ull << (at - 1);
  }
  return true;
}

}  // namespace

MeshView outlineView(const MeshDraw& mesh, const CameraView& camera, float viewportHeight) {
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
  return view;
}

MeshView viewMesh(const MeshDraw& mesh, const CameraView& camera, float viewportHeight,
                  const std::vector<LightDraw>& lights, const LightsReaching& reach) {
  MeshView view = outlineView(mesh, camera, viewportHeight);
  if (mesh.unlit) return view;
  const glm::mat3 linear(mesh.model);
  const glm::vec3 axes(glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2]));
  if (isFlat(mesh.mesh)) {
    const glm::mat4 toLocal = glm::inverse(mesh.model);
    Viewpoints points;
    points.local[std::size_t(points.count++)] = glm::vec3(toLocal * glm::vec4(camera.position, 1.0f));
    for (int k = 0; k < reach.count; ++k) {
      const LightDraw& light = lights.at(reach.index[std::size_t(k)]);
      if (!light.directional) points.local[std::size_t(points.count++)] = glm::vec3(toLocal * glm::vec4(light.position, 1.0f));
    }
    for (int axis = 0; axis < 3; ++axis) {
      if (!cutsAlong(axis, halfExtent(mesh.mesh), axes, points, view.cuts[std::size_t(axis)])) view.perPixelLight = true;
    }
    if (mesh.mesh == MeshKind::Box) view.splitFaces = facesSeen(mesh, camera.position);
  } else {
    float closest = distanceToBounds(mesh, camera.position);
    for (int k = 0; k < reach.count; ++k) {
      const LightDraw& light = lights.at(reach.index[std::size_t(k)]);
      if (!light.directional) closest = std::min(closest, distanceToBounds(mesh, light.position));
    }
    view.perPixelLight = !(longestRoundEdge(mesh.mesh, view.segments, axes) <= kEdgePerDistance * closest);
  }
  if (view.perPixelLight || view.cuts == FaceCuts{}) {
    view.cuts = {};
    view.splitFaces = kAllFaces;
  }
  return view;
}

}  // namespace engine
