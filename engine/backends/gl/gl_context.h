#pragma once
// What the GL renderer needs of the surface it draws into; each platform's
// window provides it, so the renderer never calls a windowing library.
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/quality.h"

namespace engine {

class GlContext {
 public:
  virtual ~GlContext() = default;
  // Pixels of the default framebuffer.
  virtual glm::ivec2 drawableSize() const = 0;
  // Shows the frame just drawn.
  virtual void present() = 0;
  // The GPU's name where the driver's own (GL_RENDERER) hides it; empty: ask the driver.
  virtual std::string rendererName() const { return {}; }
  // The renderer's quality level, when it is first known and whenever it changes.
  virtual void qualityChanged(Quality /*quality*/) {}
};

}  // namespace engine
