#pragma once
// Where the high level draws the world before it is shown: multisampled, then
// resolved; what glows (the alpha the world leaves) is spread at a quarter and
// an eighth of the size and laid over the frame, which the interface is then
// drawn on.
#include <array>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/backends/gl/gl_program.h"
#include "engine/backends/gl/gl_texture.h"

namespace engine {

class SceneTarget {
 public:
  explicit SceneTarget(int samples) : samples_(samples) {}
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  bool init(std::string& error);
  // Binds the world's target at `size` (made anew when that changed); false
  // when the driver cannot make it.
  bool begin(glm::ivec2 size);
  // Resolves what was drawn, spreads its glow and draws the lot into
  // `framebuffer`, left bound with blending off.
  void finish(GLuint framebuffer);

 private:
  // A texture and the framebuffer that draws into it.
  struct Layer {
    std::unique_ptr<GlTexture> texture;
    GLuint framebuffer = 0;
    glm::ivec2 size{0};
  };
  Layer layer(glm::ivec2 size);
  void release();
  // Draws the full-screen triangle into `into` with `program`, reading `from` on unit 1.
  void pass(const Layer& into, const GlProgram& program, const Layer& from);

  int samples_;
  glm::ivec2 size_{0};
  GLuint drawFramebuffer_ = 0;         // multisampled; the resolved layer's own when there are no samples
  GLuint renderbuffers_[2] = {0, 0};   // colour (multisampled only), depth
  Layer resolved_;
  std::array<Layer, 2> near_, wide_;  // a quarter and an eighth of the size, each with a second for blurring
  GlProgram extract_, blur_, composite_;
  GLuint emptyArray_ = 0;  // the full-screen triangle has no attributes, but a core context wants an array bound
};

}  // namespace engine
