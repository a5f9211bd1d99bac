/*
 * Draws a frame into renderbuffers and reads it back as opaque RGBA bytes. The calls go begin(),
 * the caller's draws, resolve(), read(). With multisampling there are two framebuffers, one drawn
 * into and one holding the resolved colour; without it both members name the same framebuffer,
 * which is how resolve() and release() tell the cases apart.
 */
#include "engine/backends/gl/frame_target.h"

#include <string>

#include "engine/platform/log.h"

namespace engine {

namespace {
bool boundFramebufferComplete() { return gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }
}  // namespace

// Leaves `renderbuffer` bound. Colour and depth of one framebuffer need the same sample count, or
// it is incomplete.
void attachRenderbuffer(GLuint renderbuffer, int samples, GLenum format, glm::ivec2 size, GLenum attachment) {
  gl::BindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  if (samples > 0) {
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  } else {
    gl::RenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  }
  gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// Applies to storage made afterwards: begin() compares sizes, not samples, so this belongs before
// the first begin().
void FrameTarget::limitSamples(int maximum) {
  if (samples_ <= maximum) return;
  Log::warning("Smoothing with " + std::to_string(samples_) + " samples a pixel is more than this driver allows; using " +
               std::to_string(maximum));
  samples_ = maximum;
}

FrameTarget::~FrameTarget() { release(); }

void FrameTarget::release() {
  if (drawFramebuffer_) gl::DeleteFramebuffers(1, &drawFramebuffer_);
  // Without multisampling this is the name just deleted.
  if (resolveFramebuffer_ && resolveFramebuffer_ != drawFramebuffer_) gl::DeleteFramebuffers(1, &resolveFramebuffer_);
  // GL skips zero names, so the unused third one needs no test.
  gl::DeleteRenderbuffers(3, renderbuffers_);
  drawFramebuffer_ = resolveFramebuffer_ = 0;
  renderbuffers_[0] = renderbuffers_[1] = renderbuffers_[2] = 0;
  size_ = glm::ivec2(0);
}

bool FrameTarget::begin(glm::ivec2 size) {
  if (size != size_ || !drawFramebuffer_) {
    release();
    size_ = size;
    // The third renderbuffer holds the resolved colour and exists just for multisampling.
    gl::GenRenderbuffers(samples_ > 0 ? 3 : 2, renderbuffers_);
    gl::GenFramebuffers(1, &drawFramebuffer_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    const GLenum formats[2] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
    const GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    for (int i = 0; i < 2; ++i) attachRenderbuffer(renderbuffers_[i], samples_, formats[i], size, attachments[i]);
    bool complete = boundFramebufferComplete();
    resolveFramebuffer_ = drawFramebuffer_;
    if (samples_ > 0) {
      gl::GenFramebuffers(1, &resolveFramebuffer_);
      gl::BindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
      attachRenderbuffer(renderbuffers_[2], 0, GL_RGBA8, size, GL_COLOR_ATTACHMENT0);
      complete = complete && boundFramebufferComplete();
    }
    gl::checkErrors("making the off-screen frame");
    if (!complete) {
      // Clears size_ and the names, so a later begin() starts afresh.
      release();
      return false;
    }
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  return true;
}

void FrameTarget::resolve() {
  if (resolveFramebuffer_ != drawFramebuffer_) {
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // Averages the samples into one per pixel; a multisampled source needs equal rectangles on
    // both sides.
    gl::BlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> FrameTarget::read() const {
  // Nothing has been made yet, or making it failed.
  if (!resolveFramebuffer_) return {};
  const std::size_t rowBytes = std::size_t(size_.x) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * std::size_t(size_.y));
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
  // Asks for rows without padding, to match rowBytes.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < size_.y; ++y) {
    // GL's first row is the bottom one: at height 3, output row 0 comes from row 2 and row 2 from
    // row 0.
    const auto from = bottomUp.begin() + std::ptrdiff_t(rowBytes * std::size_t(size_.y - 1 - y));
    std::copy(from, from + std::ptrdiff_t(rowBytes), topDown.begin() + std::ptrdiff_t(rowBytes * std::size_t(y)));
  }
  // The frame is opaque on screen whatever alpha the blending left behind.
  for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
  return topDown;
}

}  // namespace engine
