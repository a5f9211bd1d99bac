#pragma once
// Frames drawn into memory the CPU reads without asking the driver, so that
// a frame can be shown while the driver still rasterises the next: a
// software driver's swap, and any read of its own buffers, waits for all it
// has queued. Each frame goes into the next of a few framebuffers whose colour
// lies in exported memory (see ExportedMemory), behind a fence.
#include <array>
#include <deque>
#include <memory>

#include "engine/backends/gl/exported_memory.h"
#include "engine/backends/gl/gl_context.h"
#include "engine/backends/gl/gl_loader.h"

namespace engine {

class FrameReadback {
 public:
  // Whether the driver is the software one this is made for and has what it
  // needs; a GPU's swap does not wait like that, and its memory is far away.
  static bool suitsDriver();
  // Null unless the driver can draw into exported memory laid out as expected.
  static std::unique_ptr<FrameReadback> create();
  ~FrameReadback();
  FrameReadback(const FrameReadback&) = delete;
  FrameReadback& operator=(const FrameReadback&) = delete;

  // Binds the framebuffer the next frame of `size` pixels is drawn into. A
  // new size drops the frames in flight, so none of theirs may still be read.
  // False when no framebuffer of that size can be had.
  bool begin(glm::ivec2 size);
  // After the frame's draws: sends it to the driver behind a fence.
  void end();
  // Frames ended and not yet taken.
  std::size_t inFlight() const { return pending_.size(); }
  glm::ivec2 size() const { return size_; }
  // Waits for the oldest frame in flight (there must be one) and hands it
  // over; its pixels stay as they are until as many frames later as there
  // are framebuffers.
  FramePixels takeOldest();

  static constexpr std::size_t kFramebuffers = 3;

 private:
  struct Target {
    ExportedMemory::Block block;
    GLuint memory = 0;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLsync fence = nullptr;
  };
  explicit FrameReadback(std::unique_ptr<ExportedMemory> exported);
  bool makeTargets(glm::ivec2 size);
  bool laidOutAsExpected();
  void release();

  std::unique_ptr<ExportedMemory> exported_;
  // Three: while one is drawn into, the one before may be on its way to the
  // screen and the one before that still read by it.
  std::array<Target, kFramebuffers> targets_;
  GLuint depth_ = 0;
  std::size_t next_ = 0;
  std::deque<std::size_t> pending_;
  glm::ivec2 size_{0};
};

}  // namespace engine
