#include "engine/render/mesh_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kOutlineError = 0.5f;  // pixels
constexpr float kLatheRadius = 0.5f;     // of every round primitive

bool isRound(MeshKind kind) {
  return kind == MeshKind::Cylinder || kind == MeshKind::Sphere || kind == MeshKind::Cone ||
         kind == MeshKind::Capsule;
}

}  // namespace

MeshView viewMesh(const MeshDraw& mesh, const CameraView& camera, float viewportHeight) {
  const glm::mat3 linear(mesh.model);
  const float scale = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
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

}  // namespace engine
