#pragma once
// Geometry of the built-in meshes, centred on the origin: a 1x1x1 box, a sphere
// of diameter 1, a cylinder and a capsule of height 2 and diameter 1, a cone of
// height 1 and base diameter 1 (apex up), a 10x10 plane in XZ facing +Y and a
// 1x1 quad in XY facing -Z. Triangles wind counter-clockwise seen from outside.
// Round shapes have `segments` steps round their axis (a multiple of 4, at
// least 4) and a quarter of that from equator to pole. Flat faces are cut
// into a grid along the local x, y and z axes (`cuts`), so that what is
// computed at the corners can stand for the whole of each cell; of a box, only
// the faces in `splitFaces` (a bit each: +x, -x, +y, -y, +z, -z) are split.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/render_list.h"

namespace engine {

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<std::uint32_t> indices;  // triangles
};

constexpr int kFullSegments = 32;

// Flat faces are cut into at most this many cells along an axis, at whole
// steps of 1 / kMaxCells of the way across.
constexpr int kMaxCells = 64;
// Per local axis (x, y, z): bit i cuts across at (i + 1) / kMaxCells of the way
// from the lowest side (bits from kMaxCells - 1 up are ignored).
using FaceCuts = std::array<std::uint64_t, 3>;

constexpr unsigned kAllFaces = 0x3f;
MeshData buildPrimitiveMesh(MeshKind kind, int segments = kFullSegments, const FaceCuts& cuts = {},
                            unsigned splitFaces = kAllFaces);

// The box, the plane and the quad: made of flat faces, the ones `cuts` split.
bool isFlat(MeshKind kind);

// Every solid but the plane and the quad is closed and convex, so from outside
// only the triangles facing the viewer show.
bool isClosed(MeshKind kind);
// Half the size of the smallest box round the origin that holds the mesh.
glm::vec3 halfExtent(MeshKind kind);
// Of the smallest sphere round the origin that holds the mesh.
float boundingRadius(MeshKind kind);

}  // namespace engine
