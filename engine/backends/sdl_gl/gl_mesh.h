#pragma once
#include "engine/backends/sdl_gl/gl_loader.h"
#include "engine/render/primitive_meshes.h"

namespace engine {

// One mesh in GPU buffers: positions at attribute 0, normals at 1.
class GlMesh {
 public:
  explicit GlMesh(const MeshData& mesh);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void draw() const;

 private:
  GLuint vertexArray_ = 0;
  GLuint buffers_[2] = {0, 0};
  GLsizei indexCount_ = 0;
};

}  // namespace engine
