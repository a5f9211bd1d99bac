#pragma once
// Collects coloured, textured triangles on the CPU and draws them in one call
// with whatever program and texture are bound.
#include <vector>

#include <glm/glm.hpp>

#include "engine/backends/gl/gl_loader.h"

namespace engine {

struct SpriteVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

class SpriteBatch {
 public:
  SpriteBatch();
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  // Corners in order: bottom left, bottom right, top right, top left; uv (0,0)
  // is the top left of a texture.
  void quad(const glm::vec3 (&corners)[4], const glm::vec4& color, glm::vec2 uvTopLeft = {0, 0},
            glm::vec2 uvBottomRight = {1, 1});
  // A quad whose corners have their own colours, same order.
  void quad(const glm::vec3 (&corners)[4], const glm::vec4 (&colors)[4]);
  void flush();
  bool empty() const { return vertices_.empty(); }

 private:
  std::vector<SpriteVertex> vertices_;
  GLuint vertexArray_ = 0;
  GLuint buffer_ = 0;
};

}  // namespace engine
