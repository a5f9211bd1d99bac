/*
 * Mesh data is copied once into GPU buffers and drawn from there as indexed triangles. The
 * constructor interleaves positions and normals and records buffers and layout in a vertex array
 * object, which is all `draw` has to bind. The source mesh is not needed afterwards, but a GL
 * context must be current for construction, drawing and destruction.
 */
#include "engine/backends/sdl_gl/gl_mesh.h"

#include <vector>

namespace engine {

GlMesh::GlMesh(const MeshData& mesh) : indexCount_(GLsizei(mesh.indices.size())) {
  std::vector<float> vertices;
  vertices.reserve(mesh.positions.size() * 6);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    // Normals are read by position index, so the mesh must have at least as many normals as
    // positions.
    vertices.insert(vertices.end(), {mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z,
                                     mesh.normals[i].x, mesh.normals[i].y, mesh.normals[i].z});
  }
  gl::GenVertexArrays(1, &vertexArray_);
  gl::GenBuffers(2, buffers_);
  gl::BindVertexArray(vertexArray_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
  // The vertex array object remembers the element buffer, so this bind has to happen while it is
  // bound.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = 6 * sizeof(float);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl::EnableVertexAttribArray(1);
  // A vertex is six floats, 24 bytes with 4-byte floats, and its normal starts at byte 12.
  gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  gl::BindVertexArray(0);
}

GlMesh::~GlMesh() {
  gl::DeleteBuffers(2, buffers_);
  gl::DeleteVertexArrays(1, &vertexArray_);
}

void GlMesh::draw() const {
  gl::BindVertexArray(vertexArray_);
  gl::DrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
