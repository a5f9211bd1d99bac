#pragma once
// Collects the copies of the meshes of one pass on the CPU and sends them to
// the driver in one go; each GlMesh then draws a range of them.
#include <vector>

#include "engine/backends/gl/gl_mesh.h"

namespace engine {

class MeshBatch {
 public:
  MeshBatch();
  ~MeshBatch();
  MeshBatch(const MeshBatch&) = delete;
  MeshBatch& operator=(const MeshBatch&) = delete;

  // The buffer every GlMesh reads its instance attributes from.
  GLuint buffer() const { return buffer_; }
  void add(const MeshDraw& draw);
  // Sends the copies added since the last upload; the first is copy 0.
  void upload();

 private:
  std::vector<MeshInstance> instances_;
  GLuint buffer_ = 0;
};

}  // namespace engine
