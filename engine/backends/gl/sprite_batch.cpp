/*
 * Sprites are turned into triangles in a CPU-side vector and sent to the GPU in one upload and one
 * draw. The constructor records the vertex layout once in a vertex array object, the two `quad`
 * overloads append six vertices per sprite, and `flush` uploads, draws and empties the vector.
 * Since program and texture are whatever is bound at `flush`, a caller has to flush before
 * changing either. All but the `quad` calls need a current GL context.
 */
#include "engine/backends/gl/sprite_batch.h"

#include <cstddef>

namespace engine {

SpriteBatch::SpriteBatch() {
  gl::GenVertexArrays(1, &vertexArray_);
  gl::GenBuffers(1, &buffer_);
  gl::BindVertexArray(vertexArray_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = sizeof(SpriteVertex);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
  gl::BindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
  gl::DeleteBuffers(1, &buffer_);
  gl::DeleteVertexArrays(1, &vertexArray_);
}

// The corners start at the bottom left while uv starts at the top left, so corner 0 takes the left
// u with the bottom v.
void SpriteBatch::quad(const glm::vec3 (&corners)[4], const glm::vec4& color, glm::vec2 uvTopLeft,
                       glm::vec2 uvBottomRight) {
  const SpriteVertex v[4] = {
      {corners[0], {uvTopLeft.x, uvBottomRight.y}, color},
      {corners[1], uvBottomRight, color},
      {corners[2], {uvBottomRight.x, uvTopLeft.y}, color},
      {corners[3], uvTopLeft, color},
  };
  // Two triangles share the diagonal from corner 0 to corner 2. There is no index buffer, so those
  // two corners are stored twice.
  vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void SpriteBatch::quad(const glm::vec3 (&corners)[4], const glm::vec4 (&colors)[4]) {
  const SpriteVertex v[4] = {
      {corners[0], {0, 1}, colors[0]},
      {corners[1], {1, 1}, colors[1]},
      {corners[2], {1, 0}, colors[2]},
      {corners[3], {0, 0}, colors[3]},
  };
  vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void SpriteBatch::flush() {
  if (vertices_.empty()) return;
  gl::BindVertexArray(vertexArray_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The whole store is replaced on each flush, so its size may differ from one flush to the next.
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(SpriteVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
  gl::DrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
  // `clear` keeps the vector's capacity, so later batches of similar size need no new allocation.
  vertices_.clear();
}

}  // namespace engine
