#pragma once
// How a renderer may draw one mesh of a frame without changing what it shows:
// with how many segments round its axis, and whether its back faces can be
// skipped (and which winding then faces the viewer).
#include "engine/render/primitive_meshes.h"
#include "engine/render/render_list.h"

namespace engine {

// The segment counts a renderer keeps a mesh at, coarsest first.
constexpr int kDetailLevels[] = {4, 8, 12, 16, 24, kFullSegments};

enum class FrontFaces : std::uint8_t { Both, CounterClockwise, Clockwise };

struct MeshView {
  int segments = kFullSegments;
  FrontFaces front = FrontFaces::Both;
};

// `viewportHeight` in pixels. A round mesh gets the fewest segments whose
// outline stays within half a pixel of the true curve (or the most there are). Back faces are
// skipped only on a closed mesh wholly in front of the near plane, where the
// front faces hide them.
MeshView viewMesh(const MeshDraw& mesh, const CameraView& camera, float viewportHeight);

}  // namespace engine
