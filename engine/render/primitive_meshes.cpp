/*
 * Builds each built-in mesh from three kinds of piece that append to one MeshData: flat grids,
 * profiles turned about the Y axis, and discs. Each piece first notes how many positions are
 * already there and offsets its indices by that, so several can share one mesh. Winding follows
 * from the order of the axes and of the profile points, so that order must be kept. The size
 * queries at the end repeat the builders' dimensions, and the two must change together.
 */
#include "engine/render/primitive_meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Where the cuts of one axis fall, as parts of the way across, ends included.
std::vector<float> stops(std::uint64_t cuts) {
  std::vector<float> along = {0.0f};
  // Bit 63 is left out, as it would repeat the end at 1. The parts come out ascending: bit 31
  // alone gives 0, 0.5 and 1.
  for (int i = 0; i + 1 < kMaxCells; ++i) {
    if (cuts >> i & 1) along.push_back(float(i + 1) / float(kMaxCells));
  }
  along.push_back(1.0f);
  return along;
}

const std::vector<float> kWhole = {0.0f, 1.0f};

// A flat rectangle centred on `centre` spanning `u` and `v`, cut at the parts
// of the way across each in `alongU` and `alongV`; it faces u x v.
void addRectangle(MeshData& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v, const std::vector<float>& alongU = kWhole,
                  const std::vector<float>& alongV = kWhole) {
  // Swapping u and v turns the face over, as normal and winding both follow their order.
  const glm::vec3 normal = glm::normalize(glm::cross(u, v));
  const auto first = std::uint32_t(mesh.positions.size());
  for (float b : alongV) {
    for (float a : alongU) {
      mesh.positions.push_back(centre + u * (a - 0.5f) + v * (b - 0.5f));
      mesh.normals.push_back(normal);
    }
  }
  const auto stride = std::uint32_t(alongU.size());
  for (std::uint32_t j = 0; j + 1 < std::uint32_t(alongV.size()); ++j) {
    for (std::uint32_t i = 0; i + 1 < stride; ++i) {
      // Vertices lie in rows of `stride` along u, so a + stride is the same place one row further
      // along v.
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

// The profile must run upward, or the triangles wind inward. Normals come from the profile, not
// the triangles, so a coarse mesh still shades as round.
void addLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
  const auto first = std::uint32_t(mesh.positions.size());
  for (const ProfilePoint& point : profile) {
    const glm::vec2 n = glm::normalize(point.normal);
    // The last step lands on the first again; this repeated column lets the indices run on without
    // wrapping. 32 segments take 33 vertices a ring.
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
      // Angles run from +x towards +z, which is clockwise seen from above, so the upper side takes
      // the rim backwards.
      mesh.indices.insert(mesh.indices.end(), {centre, here + 1, here});
    } else {
      mesh.indices.insert(mesh.indices.end(), {centre, here, here + 1});
    }
  }
}

// Rings of a half sphere of radius 0.5 centred at `centreY`, from the pole
// (bottom or top) to the equator, or the other way round.
void addHemisphereProfile(std::vector<ProfilePoint>& profile, float centreY, bool upper, int segments) {
  // 32 segments give 8 steps and so 9 points, both ends included. Below 4 segments there would be
  // 0 steps and a division by zero; buildPrimitiveMesh rules that out.
  const int rings = segments / 4;  // a quarter turn, as finely as round the axis
  for (int i = 0; i <= rings; ++i) {
    const float t = float(i) / float(rings);
    const float latitude = upper ? t * kPi / 2.0f : (t - 1.0f) * kPi / 2.0f;
    const glm::vec2 normal(std::cos(latitude), std::sin(latitude));
    // The pole's radius is set to exactly 0, since the cosine of a rounded quarter turn is not,
    // and addLathe tests against 0 to drop flat triangles.
    profile.push_back({i == (upper ? rings : 0) ? 0.0f : 0.5f * normal.x, centreY + 0.5f * normal.y, normal});
  }
}

MeshData box(const FaceCuts& cuts, unsigned splitFaces) {
  MeshData mesh;
  const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const std::array<std::vector<float>, 3> along = {stops(cuts[0]), stops(cuts[1]), stops(cuts[2])};
  const auto face = [&](int index, glm::vec3 centre, int u, int v) {
    const bool split = splitFaces >> index & 1;
    const glm::vec3 axes[3] = {x, y, z};
    addRectangle(mesh, centre, axes[u], axes[v], split ? along[std::size_t(u)] : kWhole,
                 split ? along[std::size_t(v)] : kWhole);
  };
  // The index is the face's bit in splitFaces, and u x v must point the way its centre lies: y x z
  // is +x, z x y is -x. Faces share no vertices, so the edges stay sharp.
  face(0, x * 0.5f, 1, 2);
  face(1, -x * 0.5f, 2, 1);
  face(2, y * 0.5f, 2, 0);
  face(3, -y * 0.5f, 0, 2);
  face(4, z * 0.5f, 0, 1);
  face(5, -z * 0.5f, 1, 0);
  return mesh;
}

MeshData sphere(int segments) {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  addHemisphereProfile(profile, 0.0f, false, segments);
  // Left in, it would make a band of no height that addLathe would not drop, its radius being 0.5.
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
  // Perpendicular to the side, which goes 0.5 inward while rising 1: 1 * -0.5 + 0.5 * 1 = 0.
  addLathe(mesh, {{0.5f, -0.5f, slope}, {0.0f, 0.5f, slope}}, segments);
  addDisc(mesh, 0.5f, -0.5f, false, segments);
  return mesh;
}

MeshData capsule(int segments) {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  // Both equator rings stay here: the band between them, from -0.5 to 0.5, is the straight side.
  addHemisphereProfile(profile, -0.5f, false, segments);
  addHemisphereProfile(profile, 0.5f, true, segments);
  addLathe(mesh, profile, segments);
  return mesh;
}

MeshData plane(const FaceCuts& cuts) {
  MeshData mesh;
  // z x x points up, so z comes first, and its cuts with it.
  addRectangle(mesh, glm::vec3(0.0f), glm::vec3(0, 0, 10), glm::vec3(10, 0, 0), stops(cuts[2]), stops(cuts[0]));
  return mesh;
}

MeshData quad(const FaceCuts& cuts) {
  MeshData mesh;
  addRectangle(mesh, glm::vec3(0.0f), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), stops(cuts[1]), stops(cuts[0]));
  return mesh;
}

}  // namespace

MeshData buildPrimitiveMesh(MeshKind kind, int segments, const FaceCuts& cuts, unsigned splitFaces) {
  // Rounds down to a multiple of 4, so that a quarter turn is a whole number of steps: 30 becomes
  // 28, and 3 or less becomes 4.
  segments = std::max(4, segments / 4 * 4);
  switch (kind) {
    case MeshKind::Box: return box(cuts, splitFaces);
    case MeshKind::Cylinder: return cylinder(segments);
    case MeshKind::Sphere: return sphere(segments);
    case MeshKind::Cone: return cone(segments);
    case MeshKind::Plane: return plane(cuts);
    case MeshKind::Capsule: return capsule(segments);
    case MeshKind::Quad: return quad(cuts);
  }
  return box(cuts, splitFaces);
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
  // The farthest point of the cylinder is its rim, at sqrt(0.25 + 1); of the cone the base rim, at
  // sqrt(0.5), as the apex is only 0.5 away.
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
