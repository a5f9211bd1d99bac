#pragma once
// How a renderer may draw one mesh of a frame without changing what it shows:
// with how many segments round its axis or cells across its faces, whether
// its back faces can be skipped (and which winding then faces the viewer),
// and whether its light may be worked out at the corners of its triangles.
#include <vector>

#include "engine/platform/render_list.h"
#include "engine/render/light_reach.h"
#include "engine/render/primitive_meshes.h"

namespace engine {

// The segment counts a renderer keeps a mesh at, coarsest first.
constexpr int kDetailLevels[] = {4, 8, 12, 16, 24, kFullSegments};

enum class FrontFaces : std::uint8_t { Both, CounterClockwise, Clockwise };

struct MeshView {
  int segments = kFullSegments;
  FaceCuts cuts{};  // of a flat mesh, along its local x, y and z
  // Of a box, the faces split by those cuts (see buildPrimitiveMesh); the
  // others stay whole, as the camera is behind them and never sees them.
  unsigned splitFaces = kAllFaces;
  FrontFaces front = FrontFaces::Both;
  // Light changes too fast across its triangles (a candle close to it) to be
  // blended from their corners: it is lit pixel by pixel.
  bool perPixelLight = false;
};

// `viewportHeight` in pixels. A round mesh gets the fewest segments whose
// outline stays within three quarters of a pixel of the true curve (or the
// most there are). Back faces are skipped only on a closed mesh wholly in
// front of the near plane, where the front faces hide them. Light is blended from the corners where no triangle
// is longer than a fraction of its distance to the camera and to each of the
// point lights in `reach` (indices into `lights`). Flat meshes are cut into
// cells that each keep to that where they lie: fine near a light or the
// camera, wider further off (aligned halves, quarters ... down to 1 /
// kMaxCells of a side).
MeshView viewMesh(const MeshDraw& mesh, const CameraView& camera, float viewportHeight,
                  const std::vector<LightDraw>& lights = {}, const LightsReaching& reach = {});

// Only the segments and the faces in front, for a mesh lit pixel by pixel
// whatever its size: it is never cut.
MeshView outlineView(const MeshDraw& mesh, const CameraView& camera, float viewportHeight);

}  // namespace engine
