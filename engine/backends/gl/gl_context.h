#pragma once
// What the GL renderer needs of the surface it draws into; each platform's
// window provides it, so the renderer never calls a windowing library.
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// A finished frame in memory: the bottom row first, rows without gaps, 4
// bytes a pixel in the order red, green, blue, alpha.
struct FramePixels {
  const std::uint8_t* data = nullptr;
  glm::ivec2 size{0};
};

// Puts finished frames on screen without the GL driver.
class PixelScreen {
 public:
  virtual ~PixelScreen() = default;
  // Starts putting `frame` on screen and returns; its pixels are read until
  // the next show() or finish() returns.
  virtual void show(const FramePixels& frame) = 0;
  // Returns once the frame last shown is on screen.
  virtual void finish() = 0;
};

class GlContext {
 public:
  virtual ~GlContext() = default;
  // Pixels of the default framebuffer.
  virtual glm::ivec2 drawableSize() const = 0;
  // Shows the frame just drawn, or sends it on its way to be shown by the
  // next showPending().
  virtual void present() = 0;
  // Shows a frame present() left on its way. Called before the next frame is
  // drawn into the same buffer.
  virtual void showPending() {}
  // Where frames drawn into memory may be shown instead of swapped, or null;
  // made on first asking, then the same each time.
  virtual PixelScreen* pixelScreen() { return nullptr; }
};

}  // namespace engine
