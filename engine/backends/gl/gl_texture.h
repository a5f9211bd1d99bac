#pragma once
#include <cstdint>
#include <vector>

#include "engine/backends/gl/gl_loader.h"

namespace engine {

// An RGBA8 texture, rows from the top, clamped and linearly filtered; with
// no pixels, one to draw into.
class GlTexture {
 public:
  GlTexture(int width, int height, const std::vector<std::uint8_t>& rgba);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  void bind() const { gl::BindTexture(GL_TEXTURE_2D, id_); }
  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint id_ = 0;
  int width_;
  int height_;
};

}  // namespace engine
