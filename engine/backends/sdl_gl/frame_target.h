#pragma once
// The off-screen frame the renderer draws into. It outlives the swap, so a
// screenshot can read the frame that was last presented.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backends/sdl_gl/gl_loader.h"

namespace engine {

class FrameTarget {
 public:
  explicit FrameTarget(int samples) : samples_(samples) {}
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds the target for drawing, (re)made at `size` when that changed.
  bool begin(glm::ivec2 size);
  // Resolves the drawing and copies it to the window's framebuffer.
  void present();
  // RGBA8 pixels of the last presented frame, rows from the top.
  std::vector<std::uint8_t> read() const;
  glm::ivec2 size() const { return size_; }

 private:
  void release();

  int samples_;
  glm::ivec2 size_{0};
  GLuint drawFramebuffer_ = 0;
  GLuint resolveFramebuffer_ = 0;
  GLuint renderbuffers_[3] = {0, 0, 0};  // colour, depth, resolved colour
};

}  // namespace engine
