#pragma once
// What the GL renderer needs of the surface it draws into; each platform's
// window provides it, so the renderer never calls a windowing library.
#include <glm/glm.hpp>

namespace engine {

class GlContext {
 public:
  virtual ~GlContext() = default;
  // Pixels of the default framebuffer.
  virtual glm::ivec2 drawableSize() const = 0;
  // Shows the frame just drawn.
  virtual void present() = 0;
};

}  // namespace engine
