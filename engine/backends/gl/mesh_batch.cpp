/*
 * Gathers mesh copies in a vector and replaces the instance buffer's contents with them on upload,
 * so all copies of a pass must be added before it.
 */
#include "engine/backends/gl/mesh_batch.h"

namespace engine {

MeshBatch::MeshBatch() { gl::GenBuffers(1, &buffer_); }

MeshBatch::~MeshBatch() { gl::DeleteBuffers(1, &buffer_); }

void MeshBatch::add(const MeshDraw& draw) {
  // GLM stores columns, so the transpose gives rows; the fourth is dropped, which is only right
  // for affine matrices, where it is 0, 0, 0, 1.
  const glm::mat4 rows = glm::transpose(draw.model);
  instances_.push_back(
      {{rows[0], rows[1], rows[2]}, draw.color, {draw.unlit ? 1.0f : 0.0f, draw.rim, float(draw.surface), draw.seed}});
}

void MeshBatch::upload() {
  // With nothing added, the buffer keeps the copies of the previous upload.
  if (instances_.empty()) return;
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(MeshInstance)), instances_.data(),
                 GL_STREAM_DRAW);
  instances_.clear();
}

}  // namespace engine
