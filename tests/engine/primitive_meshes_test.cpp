/*
 * Builds primitive meshes at several detail levels and measures the vertices and triangles that
 * come out. The extents found that way must agree with halfExtent and boundingRadius, which report
 * them without being given a mesh. Triangles are checked for valid indices, non-zero area and
 * outward winding, and face cuts for the cells they produce.
 */
#include "engine/render/primitive_meshes.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/render/mesh_view.h"

namespace engine {
namespace {

const MeshKind kAllKinds[] = {MeshKind::Box,   MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Cone,
                              MeshKind::Plane, MeshKind::Capsule,  MeshKind::Quad};

TEST(PrimitiveMeshes, BoundsMatchTheUnitSizes) {
  struct Case {
    MeshKind kind;
    glm::vec3 min;
    glm::vec3 max;
  };
  // Cylinder and capsule are two units tall where the other solids are one, and the plane spans
  // ten units. Each box is symmetric about the origin, so comparing halfExtent with max alone also
  // settles min.
  const Case cases[] = {
      {MeshKind::Box, glm::vec3(-0.5f), glm::vec3(0.5f)},
      {MeshKind::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f)},
      {MeshKind::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
      {MeshKind::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
      {MeshKind::Cone, glm::vec3(-0.5f), glm::vec3(0.5f)},
      {MeshKind::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
      {MeshKind::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(halfExtent(c.kind), c.max) << "kind " << int(c.kind);
    for (int segments : kDetailLevels) {
      const MeshData mesh = buildPrimitiveMesh(c.kind, segments, {4, 2, 8});
      glm::vec3 min(1e9f), max(-1e9f);
      float farthest = 0.0f;
      for (const glm::vec3& p : mesh.positions) {
        min = glm::min(min, p);
        max = glm::max(max, p);
        farthest = std::max(farthest, glm::length(p));
      }
      for (int axis = 0; axis < 3; ++axis) {
        // Each detail level must put vertices on the axes themselves: a ring of 6 segments
        // starting on x would reach only 0.433 along z, not 0.5.
        EXPECT_NEAR(min[axis], c.min[axis], 1e-5f) << "kind " << int(c.kind) << " axis " << axis << " " << segments;
        EXPECT_NEAR(max[axis], c.max[axis], 1e-5f) << "kind " << int(c.kind) << " axis " << axis << " " << segments;
      }
      EXPECT_NEAR(farthest, boundingRadius(c.kind), 1e-5f) << "kind " << int(c.kind) << " " << segments;
    }
  }
}

TEST(PrimitiveMeshes, FewerSegmentsMakeFewerTriangles) {
  for (MeshKind kind : {MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Cone, MeshKind::Capsule}) {
    // Neighbouring levels are compared, so kDetailLevels must run from coarse to fine with no
    // repeats.
    for (std::size_t level = 1; level < std::size(kDetailLevels); ++level) {
      EXPECT_LT(buildPrimitiveMesh(kind, kDetailLevels[level - 1]).indices.size(),
                buildPrimitiveMesh(kind, kDetailLevels[level]).indices.size())
          << int(kind) << " " << kDetailLevels[level];
    }
  }
}

TEST(PrimitiveMeshes, TrianglesAreValidAndWindOutwards) {
  for (MeshKind kind : kAllKinds) {
    for (int segments : kDetailLevels) {
      const MeshData mesh = buildPrimitiveMesh(kind, segments, {1, 2, 4});
      // The loops below read normals by vertex index and indices in threes, so a mismatch has to
      // stop the test here.
      ASSERT_EQ(mesh.positions.size(), mesh.normals.size()) << int(kind);
      ASSERT_FALSE(mesh.indices.empty()) << int(kind);
      ASSERT_EQ(mesh.indices.size() % 3, 0u) << int(kind);
      for (const glm::vec3& n : mesh.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << int(kind);
      for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        ASSERT_LT(std::max({a, b, c}), mesh.positions.size()) << int(kind);
        // The cross product's length is twice the triangle's area, and it points to the side from
        // which a, b, c run counter-clockwise.
        const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        ASSERT_GT(glm::length(face), 1e-7f) << "flat triangle in kind " << int(kind) << " at " << i;
        const glm::vec3 centre = (mesh.positions[a] + mesh.positions[b] + mesh.positions[c]) / 3.0f;
        for (std::uint32_t v : {a, b, c}) EXPECT_GT(glm::dot(face, mesh.normals[v]), 0.0f) << int(kind) << " at " << i;
        // Every solid here is convex around the origin, so faces look away from it.
        if (isClosed(kind)) {
          EXPECT_GT(glm::dot(face, centre), 0.0f) << int(kind);
        }
      }
    }
  }
}

// Cuts at every `step`th line of an axis: kMaxCells / step even cells.
std::uint64_t everyNth(int step) {
  std::uint64_t cuts = 0;
  // Bit n stands for line n + 1, so step 16 sets bits 15, 31 and 47 and gives four cells. The
  // outer edge, line kMaxCells, is not a cut.
  for (int at = step; at < kMaxCells; at += step) cuts |= 1ull << (at - 1);
  return cuts;
}

// Each face is cut along its own two axes, and only flat meshes are cut.
TEST(PrimitiveMeshes, CutsSplitEachFlatFaceAlongItsAxes) {
  struct Case {
    MeshKind kind;
    FaceCuts cuts;
    std::size_t triangles;
  };
  // Cells count along x, y and z. With 4, 2 and 1 of them, one pair of box faces has 4 * 2,
  // another 2 * 1 and the third 4 * 1, at two triangles a cell: 56. The plane ignores its y cuts
  // and the quad its z cuts.
  const Case cases[] = {
      {MeshKind::Box, {}, 12},
      {MeshKind::Box, {everyNth(16), everyNth(32), 0}, 2 * 2 * (4 * 2 + 2 * 1 + 4 * 1)},
      {MeshKind::Plane, {everyNth(8), everyNth(1), everyNth(32)}, 2 * 8 * 2},
      {MeshKind::Quad, {0b101, 1ull << 63 | 1, 7}, 2 * 3 * 2},  // the bit past the last line cuts nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buildPrimitiveMesh(c.kind, kFullSegments, c.cuts).indices.size(), 3 * c.triangles) << int(c.kind);
  }
  // Only the top (+y) face split: 4 by 1 cells there, the other five whole.
  const FaceCuts cuts = {everyNth(16), everyNth(32), 0};
  // The last argument is a mask of faces to cut. The y cuts do not apply to the top, so it has 8
  // triangles and the whole box 18.
  EXPECT_EQ(buildPrimitiveMesh(MeshKind::Box, kFullSegments, cuts, 1u << 2).indices.size(), 3u * (2 * 4 + 5 * 2));
  EXPECT_EQ(buildPrimitiveMesh(MeshKind::Sphere, 8, cuts).indices, buildPrimitiveMesh(MeshKind::Sphere, 8).indices);
  // Uneven cuts land where their bits say.
  const MeshData plane = buildPrimitiveMesh(MeshKind::Plane, kFullSegments, {1ull << 15 | 1ull << 47, 0, 0});
  std::set<float> xs;
  for (const glm::vec3& p : plane.positions) xs.insert(p.x);
  EXPECT_EQ(xs, (std::set<float>{-5.0f, -2.5f, 2.5f, 5.0f}));
}

TEST(PrimitiveMeshes, FlatShapesFaceTheirSide) {
  for (const glm::vec3& n : buildPrimitiveMesh(MeshKind::Plane).normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
  for (const glm::vec3& n : buildPrimitiveMesh(MeshKind::Quad).normals) EXPECT_EQ(n, glm::vec3(0, 0, -1));
}

}  // namespace
}  // namespace engine
