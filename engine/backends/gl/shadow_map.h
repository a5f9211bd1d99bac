#pragma once
// The key light's depth, seen from the light, for the high level's cast shadows.
#include "engine/backends/gl/gl_loader.h"

namespace engine {

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Binds the map, `texels` a side, for drawing depth and clears it; false
  // when the driver cannot make it.
  bool begin(int texels);
  // The map on texture unit `unit`, compared against the depth looked up.
  void bindTexture(GLenum unit) const;
  int texels() const { return texels_; }

 private:
  void release();

  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int texels_ = 0;
};

}  // namespace engine
