#pragma once
#include "engine/backends/gl/gl_loader.h"
#include "engine/render/primitive_meshes.h"

namespace engine {

// What each copy of a mesh drawn in one instanced call has of its own.
struct MeshInstance {
  glm::mat4 model;
  glm::mat3 normalMatrix;
  glm::vec4 color;
  glm::vec2 material;  // x: 1 for the emissive look, y: how much rim light it takes
};

// Attribute locations of the mesh program; the instance ones follow the vertex ones.
namespace mesh_attributes {
constexpr GLuint kPosition = 0, kNormal = 1, kModel = 2, kNormalMatrix = 6, kColor = 9, kMaterial = 10;
}

// One mesh in GPU buffers: positions at attribute 0, normals at 1, and the
// instance attributes read from `instances`, one MeshInstance per copy.
class GlMesh {
 public:
  GlMesh(const MeshData& mesh, GLuint instances);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void draw(GLsizei copies) const;

 private:
  GLuint vertexArray_ = 0;
  GLuint buffers_[2] = {0, 0};
  GLsizei indexCount_ = 0;
};

}  // namespace engine
