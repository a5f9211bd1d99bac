#pragma once
#include <cstdint>
#include <vector>

#include "engine/backends/gl/gl_loader.h"
#include "engine/render/primitive_meshes.h"

namespace engine {

// What each copy of a mesh drawn in one instanced call has of its own. The
// model is affine, so its first three rows say all of it; the shader works
// the normals' turn out from them. Every attribute costs a software vertex
// stage a fetch per corner: five per copy instead of nine.
struct MeshInstance {
  glm::vec4 modelRows[3];
  glm::vec4 color;
  // x: 1 for the emissive look, y: how much rim light it takes, z: the
  // surface (engine::Surface), w: the seed of its detail
  glm::vec4 material;
};

// Attribute locations of the mesh program; the instance ones follow the vertex ones.
namespace mesh_attributes {
constexpr GLuint kPosition = 0, kNormal = 1, kModelRows = 2, kColor = 5, kMaterial = 6;
}

// One mesh in GPU buffers: positions at attribute 0, normals at 1, and the
// instance attributes read from `instances`, one MeshInstance per copy.
class GlMesh {
 public:
  GlMesh(const MeshData& mesh, GLuint instances);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // Copies `first` onwards of the instance buffer, as draw `frame` of the
  // renderer asks for them.
  void draw(GLsizei first, GLsizei copies, std::uint64_t frame);

 private:
  // A frame that looks like the last one draws each mesh's copies from where
  // they were then, so each draw of the mesh in a frame keeps a vertex array
  // of its own that still points there.
  struct Pointed {
    GLuint vertexArray = 0;
    GLsizei first = 0;
  };
  void addVertexArray();

  std::vector<Pointed> arrays_;
  GLuint buffers_[2] = {0, 0};
  GLuint instances_ = 0;
  GLsizei indexCount_ = 0;
  std::uint64_t frame_ = 0;
  std::size_t uses_ = 0;  // draws of this mesh in frame_
};

}  // namespace engine
