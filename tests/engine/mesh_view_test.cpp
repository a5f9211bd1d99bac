#include "engine/render/mesh_view.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kHeight = 720.0f;

// A camera at the origin looking down -z, as GL expects without mirroring.
CameraView glCamera() {
  CameraView camera;
  camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
  return camera;
}

MeshDraw meshAt(MeshKind kind, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
  MeshDraw draw;
  draw.mesh = kind;
  draw.model = glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
  return draw;
}

TEST(MeshView, SmallerOnScreenMeansFewerSegmentsDownToTheCoarsest) {
  const CameraView camera = glCamera();
  int previous = kFullSegments + 1;
  for (float distance : {1.5f, 8.0f, 30.0f, 200.0f}) {
    const int segments = viewMesh(meshAt(MeshKind::Sphere, {0, 0, -distance}), camera, kHeight).segments;
    EXPECT_LE(segments, previous) << distance;
    previous = segments;
  }
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Sphere, {0, 0, -1.5f}), camera, kHeight).segments, kFullSegments);
  EXPECT_EQ(previous, kDetailLevels[0]);
  // Scale counts as much as distance.
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Capsule, {0, 0, -200}, glm::vec3(100)), camera, kHeight).segments,
            kFullSegments);
}

TEST(MeshView, BackFacesAreSkippedOnlyOnClosedMeshesWhollyInFront) {
  const CameraView camera = glCamera();
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Box, {0, 0, -5}), camera, kHeight).front, FrontFaces::CounterClockwise);
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Quad, {0, 0, -5}), camera, kHeight).front, FrontFaces::Both);
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Plane, {0, -1, -5}), camera, kHeight).front, FrontFaces::Both);
  // Cut by the near plane, or round the camera: the inside shows.
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Sphere, {0, 0, -0.5f}), camera, kHeight).front, FrontFaces::Both);
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Box, {0, 0, 0}, glm::vec3(10)), camera, kHeight).front, FrontFaces::Both);
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Box, {0, 0, 5}), camera, kHeight).front, FrontFaces::Both);
  // Wholly behind the camera is skipped by clipping anyway; full detail there costs nothing.
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Sphere, {0, 0, 5}), camera, kHeight).segments, kFullSegments);
}

TEST(MeshView, MirroringTurnsTheFrontWinding) {
  CameraView camera = glCamera();
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Cone, {0, 0, -5}, {-1, 1, 1}), camera, kHeight).front, FrontFaces::Clockwise);
  // The engine's own camera flips z in its view matrix.
  camera.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Cone, {0, 0, 5}), camera, kHeight).front, FrontFaces::Clockwise);
  EXPECT_EQ(viewMesh(meshAt(MeshKind::Cone, {0, 0, 5}, {1, -1, 1}), camera, kHeight).front,
            FrontFaces::CounterClockwise);
}

LightDraw pointLight(glm::vec3 at) {
  LightDraw light;
  light.position = at;
  return light;
}

MeshView litView(const MeshDraw& mesh, glm::vec3 light) {
  const std::vector<LightDraw> lights = {pointLight(light)};
  LightsReaching reach;
  reach.count = 1;
  return viewMesh(mesh, glCamera(), kHeight, lights, reach);
}

// The widths of the cells along one axis of a flat mesh, in steps of 1 / kMaxCells, lowest first.
std::vector<int> cellWidths(const MeshView& view, int axis) {
  std::vector<int> widths;
  int from = 0;
  for (int at = 1; at <= kMaxCells; ++at) {
    if (at == kMaxCells || view.cuts[std::size_t(axis)] >> (at - 1) & 1) {
      widths.push_back(at - from);
      from = at;
    }
  }
  return widths;
}

// Light is blended from the corners only where it changes slowly across a
// triangle; a light close to a large face cuts it finely beneath the light and
// more widely further off, and a light too close for that is worked out pixel
// by pixel.
TEST(MeshView, LightIsBlendedFromTheCornersOnlyWhereItChangesSlowly) {
  const MeshDraw table = meshAt(MeshKind::Box, {0, -1, -20}, {10.0f, 0.2f, 10.0f});
  struct Case {
    const char* what;
    MeshDraw mesh;
    glm::vec3 light;
    bool cut;
    bool perPixel;
  };
  const Case cases[] = {
      {"a small box far from its light", meshAt(MeshKind::Box, {0, 0, -10}), {0, 0, -30}, false, false},
      {"a candle a unit over a table", table, {0, 0, -20}, true, false},
      {"a light nearly on the table", table, {0, -0.85f, -20}, false, true},
      {"a light inside", table, {0, -1, -20}, false, true},
      {"a sphere beside its light", meshAt(MeshKind::Sphere, {0, 0, -10}, glm::vec3(2)), {1.2f, 0, -10}, false, true},
      {"a sphere well away from it", meshAt(MeshKind::Sphere, {0, 0, -10}, glm::vec3(0.5f)), {4, 0, -10}, false,
       false},
  };
  for (const Case& c : cases) {
    const MeshView view = litView(c.mesh, c.light);
    EXPECT_EQ(view.cuts != FaceCuts{}, c.cut) << c.what;
    EXPECT_EQ(view.perPixelLight, c.perPixel) << c.what;
  }
  // The candle 0.9 over the table's top: beneath it cells of a 32nd of the
  // side (0.31 wide, 0.45 allowed), an 8th at the edges, 3.9 or more off (1.25,
  // 1.93 allowed), and half the cells even ones would take.
  const MeshView candle = litView(table, {0, 0, -20});
  for (int axis : {0, 2}) {
    const std::vector<int> widths = cellWidths(candle, axis);
    EXPECT_EQ(widths.front(), kMaxCells / 8) << axis;
    EXPECT_EQ(widths.back(), kMaxCells / 8) << axis;
    EXPECT_EQ(*std::min_element(widths.begin(), widths.end()), kMaxCells / 32) << axis;
    EXPECT_LE(widths.size(), 16u) << axis;
  }
  EXPECT_EQ(cellWidths(candle, 1), std::vector<int>{kMaxCells});
  // Of the table, only the top and the front face the camera; the rest stay whole.
  EXPECT_EQ(candle.splitFaces, 1u << 2 | 1u << 4);
  EXPECT_EQ(litView(meshAt(MeshKind::Box, {0, 0, 0}, glm::vec3(10.0f)), {0, 1, 0}).splitFaces, kAllFaces) << "inside";
  // The camera counts like a light: the highlight moves with it.
  const MeshView wall = viewMesh(meshAt(MeshKind::Quad, {0, 0, -1.0f}, glm::vec3(8)), glCamera(), kHeight);
  const std::vector<int> across = cellWidths(wall, 0);
  EXPECT_EQ(across, cellWidths(wall, 1));
  EXPECT_LT(across[across.size() / 2], across.front()) << "finest in front of the camera";
  // The emissive look has no light to blend.
  MeshDraw flame = meshAt(MeshKind::Sphere, {0, 0, -10}, glm::vec3(2));
  flame.unlit = true;
  EXPECT_FALSE(litView(flame, {1.2f, 0, -10}).perPixelLight);
}

}  // namespace
}  // namespace engine
