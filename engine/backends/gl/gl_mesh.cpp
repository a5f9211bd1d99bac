/*
 * Uploads a mesh as interleaved vertices and indices, and draws many copies of it with one
 * instanced call. What differs between copies comes from an instance buffer that the caller owns
 * and shares. draw() picks a vertex array by how many times the mesh was drawn this frame, and
 * points it elsewhere in that buffer just when the first copy has changed.
 */
#include "engine/backends/gl/gl_mesh.h"

#include <cstddef>
#include <vector>

namespace engine {

namespace {

// The pointer argument is a byte offset into the buffer bound to GL_ARRAY_BUFFER, which GL records
// with the attribute.
void instanceAttribute(GLuint location, GLint size, std::size_t offset) {
  gl::VertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(offset));
}

// Instance attributes from copy `first` of the bound instance buffer on.
void pointInstances(GLsizei first) {
  using namespace mesh_attributes;
  // A MeshInstance is 80 bytes, so copy 10 starts at 800: its rows lie at 800, 816 and 832, its
  // colour at 848, its material at 864.
  const std::size_t at = std::size_t(first) * sizeof(MeshInstance);
  for (GLuint row = 0; row < 3; ++row) {
    instanceAttribute(kModelRows + row, 4, at + offsetof(MeshInstance, modelRows) + row * sizeof(glm::vec4));
  }
  instanceAttribute(kColor, 4, at + offsetof(MeshInstance, color));
  instanceAttribute(kMaterial, 4, at + offsetof(MeshInstance, material));
}

}  // namespace

// `mesh` needs a normal for each position.
GlMesh::GlMesh(const MeshData& mesh, GLuint instances) : instances_(instances), indexCount_(GLsizei(mesh.indices.size())) {
  std::vector<float> vertices;
  vertices.reserve(mesh.positions.size() * 6);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    vertices.insert(vertices.end(), {mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z,
                                     mesh.normals[i].x, mesh.normals[i].y, mesh.normals[i].z});
  }
  gl::GenBuffers(2, buffers_);
  addVertexArray();
  // Filled through a vertex array of its own: the index buffer's binding belongs to the one bound.
  gl::BindVertexArray(arrays_[0].vertexArray);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
  gl::BindVertexArray(0);
}

void GlMesh::addVertexArray() {
  using namespace mesh_attributes;
  Pointed added;
  gl::GenVertexArrays(1, &added.vertexArray);
  gl::BindVertexArray(added.vertexArray);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  // Six floats, 24 bytes, with the normal 12 bytes in.
  const GLsizei stride = 6 * sizeof(float);
  gl::EnableVertexAttribArray(kPosition);
  gl::VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl::EnableVertexAttribArray(kNormal);
  gl::VertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
  for (GLuint location = kModelRows; location <= kMaterial; ++location) {
    gl::EnableVertexAttribArray(location);
    // Moves on once per copy instead of once per vertex.
    gl::VertexAttribDivisor(location, 1);
  }
  pointInstances(0);
  gl::BindVertexArray(0);
  arrays_.push_back(added);
}

// The instance buffer is not deleted, as it belongs to the caller.
GlMesh::~GlMesh() {
  gl::DeleteBuffers(2, buffers_);
  for (const Pointed& array : arrays_) gl::DeleteVertexArrays(1, &array.vertexArray);
}

void GlMesh::draw(GLsizei first, GLsizei copies, std::uint64_t frame) {
  if (frame != frame_) {
    frame_ = frame;
    uses_ = 0;
  }
  // Draws starting at copies 0 and 10 settle on two arrays; a next frame with the same starts sets
  // no pointers.
  if (uses_ == arrays_.size()) addVertexArray();
  Pointed& array = arrays_[uses_++];
  gl::BindVertexArray(array.vertexArray);
  if (array.first != first) {
    // OpenGL ES 3.0 has no draw call with a first instance, so the attributes are moved instead.
    gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
    pointInstances(first);
    array.first = first;
  }
  gl::DrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, copies);
}

}  // namespace engine
