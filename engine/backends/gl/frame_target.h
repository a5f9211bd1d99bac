#pragma once
// An off-screen frame for screenshots: frames go straight to the window, whose
// back buffer is gone after the swap, so a screenshot draws the frame again here.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backends/gl/gl_loader.h"

namespace engine {

// Makes `renderbuffer` `samples` a pixel (none: a plain one) of `format` and
// `size`, and attaches it to the bound framebuffer at `attachment`.
void attachRenderbuffer(GLuint renderbuffer, int samples, GLenum format, glm::ivec2 size, GLenum attachment);

class FrameTarget {
 public:
  explicit FrameTarget(int samples) : samples_(samples) {}
  int samples() const { return samples_; }
  // Lowers the samples asked for to what the driver has, with a warning.
  void limitSamples(int maximum);
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds the target for drawing, (re)made at `size` when that changed.
  bool begin(glm::ivec2 size);
  // Resolves the multisampled drawing, if any, so it can be read.
  void resolve();
  // RGBA8 pixels of the resolved frame, rows from the top.
  std::vector<std::uint8_t> read() const;
  glm::ivec2 size() const { return size_; }
  // The framebuffer begin() binds.
  GLuint framebuffer() const { return drawFramebuffer_; }

 private:
  void release();

  int samples_;
  glm::ivec2 size_{0};
  GLuint drawFramebuffer_ = 0;
  GLuint resolveFramebuffer_ = 0;
  GLuint renderbuffers_[3] = {0, 0, 0};  // colour, depth, resolved colour
};

}  // namespace engine
