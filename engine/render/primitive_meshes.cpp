#include "engine/render/primitive_meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A flat rectangle centred on `centre` spanning `u` and `v` in a grid of
// `cells` (along u, along v); it faces u x v.
void addRectangle(MeshData& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::ivec2 cells = glm::ivec2(1)) {
  const glm::vec3 normal = glm::normalize(glm::cross(u, v));
  const auto first = std::uint32_t(mesh.positions.size());
  for (int j = 0; j <= cells.y; ++j) {
    for (int i = 0; i <= cells.x; ++i) {
      mesh.positions.push_back(centre + u * (float(i) / float(cells.x) - 0.5f) + v * (float(j) / float(cells.y) - 0.5f));
      mesh.normals.push_back(normal);
    }
  }
  const auto stride = std::uint32_t(cells.x) + 1;
  for (std::uint32_t j = 0; j < std::uint32_t(cells.y); ++j) {
    for (std::uint32_t i = 0; i < std::uint32_t(cells.x); ++i) {
      const std::uint32_t a = first + j * stride + i;
      mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
    }
  }
}

glm::vec3 around(float radius, float y, int segment, int segments) {
  const float angle = 2.0f * kPi * float(segment) / float(segments);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A point of a profile turned about the Y axis, with its outward normal given
// in the (radial, up) plane.
struct ProfilePoint {
  float radius;
  float y;
  glm::vec2 normal;
};

void addLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
  const auto first = std::uint32_t(mesh.positions.size());
  for (const ProfilePoint& point : profile) {
    const glm::vec2 n = glm::normalize(point.normal);
    for (int segment = 0; segment <= segments; ++segment) {
      mesh.positions.push_back(around(point.radius, point.y, segment, segments));
      const glm::vec3 radial = around(1.0f, 0.0f, segment, segments);
      mesh.normals.push_back(glm::normalize(radial * n.x + glm::vec3(0.0f, n.y, 0.0f)));
    }
  }
  const std::uint32_t stride = std::uint32_t(segments) + 1;
  for (std::uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (std::uint32_t segment = 0; segment < std::uint32_t(segments); ++segment) {
      const std::uint32_t a = first + ring * stride + segment;
      const std::uint32_t b = a + 1;
      const std::uint32_t c = b + stride;
      const std::uint32_t d = a + stride;
      // A ring of radius 0 is a pole: one of the two triangles would be flat.
      if (profile[ring].radius > 0.0f) mesh.indices.insert(mesh.indices.end(), {a, c, b});
      if (profile[ring + 1].radius > 0.0f) mesh.indices.insert(mesh.indices.end(), {a, d, c});
    }
  }
}

void addDisc(MeshData& mesh, float radius, float y, bool facingUp, int segments) {
  const auto centre = std::uint32_t(mesh.positions.size());
  const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
  mesh.positions.push_back({0.0f, y, 0.0f});
  mesh.normals.push_back(normal);
  for (int segment = 0; segment <= segments; ++segment) {
    mesh.positions.push_back(around(radius, y, segment, segments));
    mesh.normals.push_back(normal);
  }
  for (std::uint32_t segment = 0; segment < std::uint32_t(segments); ++segment) {
    const std::uint32_t here = centre + 1 + segment;
    if (facingUp) {
      mesh.indices.insert(mesh.indices.end(), {centre, here + 1, here});
    } else {
      mesh.indices.insert(mesh.indices.end(), {centre, here, here + 1});
    }
  }
}

// Rings of a half sphere of radius 0.5 centred at `centreY`, from the pole
// (bottom or top) to the equator, or the other way round.
void addHemisphereProfile(std::vector<ProfilePoint>& profile, float centreY, bool upper, int segments) {
  const int rings = segments / 4;  // a quarter turn, as finely as round the axis
  for (int i = 0; i <= rings; ++i) {
    const float t = float(i) / float(rings);
    const float latitude = upper ? t * kPi / 2.0f : (t - 1.0f) * kPi / 2.0f;
    const glm::vec2 normal(std::cos(latitude), std::sin(latitude));
    profile.push_back({i == (upper ? rings : 0) ? 0.0f : 0.5f * normal.x, centreY + 0.5f * normal.y, normal});
  }
}

MeshData box(glm::ivec3 cells, unsigned splitFaces) {
  MeshData mesh;
  const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const auto split = [&](int face, int u, int v) {
    return splitFaces >> face & 1 ? glm::ivec2(cells[u], cells[v]) : glm::ivec2(1);
  };
  addRectangle(mesh, x * 0.5f, y, z, split(0, 1, 2));
  addRectangle(mesh, -x * 0.5f, z, y, split(1, 2, 1));
  addRectangle(mesh, y * 0.5f, z, x, split(2, 2, 0));
  addRectangle(mesh, -y * 0.5f, x, z, split(3, 0, 2));
  addRectangle(mesh, z * 0.5f, x, y, split(4, 0, 1));
  addRectangle(mesh, -z * 0.5f, y, x, split(5, 1, 0));
  return mesh;
}

MeshData sphere(int segments) {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  addHemisphereProfile(profile, 0.0f, false, segments);
  profile.pop_back();  // the equator ring is shared by both halves
  addHemisphereProfile(profile, 0.0f, true, segments);
  addLathe(mesh, profile, segments);
  return mesh;
}

MeshData cylinder(int segments) {
  MeshData mesh;
  addLathe(mesh, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, segments);
  addDisc(mesh, 0.5f, 1.0f, true, segments);
  addDisc(mesh, 0.5f, -1.0f, false, segments);
  return mesh;
}

MeshData cone(int segments) {
  MeshData mesh;
  const glm::vec2 slope(1.0f, 0.5f);  // height 1 over radius 0.5
  addLathe(mesh, {{0.5f, -0.5f, slope}, {0.0f, 0.5f, slope}}, segments);
  addDisc(mesh, 0.5f, -0.5f, false, segments);
  return mesh;
}

MeshData capsule(int segments) {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  addHemisphereProfile(profile, -0.5f, false, segments);
  addHemisphereProfile(profile, 0.5f, true, segments);
  addLathe(mesh, profile, segments);
  return mesh;
}

MeshData plane(glm::ivec3 cells) {
  MeshData mesh;
  addRectangle(mesh, glm::vec3(0.0f), glm::vec3(0, 0, 10), glm::vec3(10, 0, 0), {cells.z, cells.x});
  return mesh;
}

MeshData quad(glm::ivec3 cells) {
  MeshData mesh;
  addRectangle(mesh, glm::vec3(0.0f), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), {cells.y, cells.x});
  return mesh;
}

}  // namespace

MeshData buildPrimitiveMesh(MeshKind kind, int segments, glm::ivec3 cells, unsigned splitFaces) {
  segments = std::max(4, segments / 4 * 4);
  cells = glm::max(cells, glm::ivec3(1));
  switch (kind) {
    case MeshKind::Box: return box(cells, splitFaces);
    case MeshKind::Cylinder: return cylinder(segments);
    case MeshKind::Sphere: return sphere(segments);
    case MeshKind::Cone: return cone(segments);
    case MeshKind::Plane: return plane(cells);
    case MeshKind::Capsule: return capsule(segments);
    case MeshKind::Quad: return quad(cells);
  }
  return box(cells, splitFaces);
}

bool isFlat(MeshKind kind) { return kind == MeshKind::Box || kind == MeshKind::Plane || kind == MeshKind::Quad; }

bool isClosed(MeshKind kind) { return kind != MeshKind::Plane && kind != MeshKind::Quad; }

glm::vec3 halfExtent(MeshKind kind) {
  switch (kind) {
    case MeshKind::Cylinder:
    case MeshKind::Capsule: return {0.5f, 1.0f, 0.5f};
    case MeshKind::Plane: return {5.0f, 0.0f, 5.0f};
    case MeshKind::Quad: return {0.5f, 0.5f, 0.0f};
    default: return glm::vec3(0.5f);
  }
}

float boundingRadius(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box: return std::sqrt(0.75f);
    case MeshKind::Cylinder: return std::sqrt(1.25f);
    case MeshKind::Sphere: return 0.5f;
    case MeshKind::Cone: return std::sqrt(0.5f);
    case MeshKind::Plane: return std::sqrt(50.0f);
    case MeshKind::Capsule: return 1.0f;
    case MeshKind::Quad: return std::sqrt(0.5f);
  }
  return 0.0f;
}

}  // namespace engine
