#include "engine/render/mesh_view.h"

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

}  // namespace
}  // namespace engine
