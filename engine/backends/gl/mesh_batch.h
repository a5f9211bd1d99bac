#pragma once
// Collects copies of one mesh on the CPU and draws them in one instanced call.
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
  void flush(const GlMesh& mesh);

 private:
  std::vector<MeshInstance> instances_;
  GLuint buffer_ = 0;
};

}  // namespace engine
