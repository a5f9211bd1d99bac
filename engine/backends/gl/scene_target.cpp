/*
 * Renders a frame off screen and adds a glow to it. After a successful init(), each frame calls
 * begin(), draws the scene, then calls finish() with the framebuffer to receive the result. The
 * scene goes into a multisampled framebuffer, or straight into the resolved texture when samples_
 * is 0. From that texture the glow is extracted to a quarter of the size, blurred, halved again
 * and blurred once more, and both spreads are added to the frame. All targets are kept until the
 * size changes.
 */
#include "engine/backends/gl/scene_target.h"

#include <algorithm>
#include <vector>

#include "engine/backends/gl/frame_target.h"
#include "engine/backends/gl/high_shaders.h"

namespace engine {

namespace {

// How much of each spread of the glow is laid over the frame.
constexpr float kNearGlow = 0.9f;
constexpr float kWideGlow = 0.7f;

// Checks whichever framebuffer is bound at the moment, so it must directly follow the attachments
// it is meant to test.
bool complete() { return gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

}  // namespace

SceneTarget::~SceneTarget() {
  release();
  if (emptyArray_) gl::DeleteVertexArrays(1, &emptyArray_);
}

bool SceneTarget::init(std::string& error) {
  extract_.start(shaders::kFullScreenVertex, shaders::kGlowExtract, {});
  blur_.start(shaders::kFullScreenVertex, shaders::kGlowBlur, {});
  composite_.start(shaders::kFullScreenVertex, shaders::kComposite, {});
  if (!extract_.finish(error) || !blur_.finish(error) || !composite_.finish(error)) return false;
  // Unit 1 is where pass() binds its source. Sampler settings stay with the program, so setting
  // them once is enough.
  for (const GlProgram* program : {&extract_, &blur_}) {
    program->use();
    gl::Uniform1i(program->uniform("u_source"), 1);
  }
  composite_.use();
  gl::Uniform1i(composite_.uniform("u_frame"), 1);
  gl::Uniform1i(composite_.uniform("u_nearGlow"), 2);
  gl::Uniform1i(composite_.uniform("u_wideGlow"), 3);
  gl::Uniform2f(composite_.uniform("u_strength"), kNearGlow, kWideGlow);
  // Holds no attributes: the full-screen triangle is computed from gl_VertexID, but a core profile
  // still refuses to draw without a vertex array bound.
  gl::GenVertexArrays(1, &emptyArray_);
  return true;
}

// Leaves the new framebuffer bound, which begin() relies on to check it. Sizes are raised to at
// least 1, since dividing a small frame by 8 can give 0.
SceneTarget::Layer SceneTarget::layer(glm::ivec2 size) {
  Layer made;
  made.size = glm::max(size, glm::ivec2(1));
  made.texture = std::make_unique<GlTexture>(made.size.x, made.size.y, std::vector<std::uint8_t>{});
  gl::GenFramebuffers(1, &made.framebuffer);
  gl::BindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.texture->id(), 0);
  return made;
}

// Can run on a partly built or empty target, as GL ignores the name 0 when deleting renderbuffers.
// Clearing size_ makes the next begin() with a real size build everything again.
void SceneTarget::release() {
  for (Layer* each : {&resolved_, &near_[0], &near_[1], &wide_[0], &wide_[1]}) {
    if (each->framebuffer) gl::DeleteFramebuffers(1, &each->framebuffer);
    *each = Layer{};
  }
  if (drawFramebuffer_) gl::DeleteFramebuffers(1, &drawFramebuffer_);
  gl::DeleteRenderbuffers(2, renderbuffers_);
  drawFramebuffer_ = 0;
  renderbuffers_[0] = renderbuffers_[1] = 0;
  size_ = glm::ivec2(0);
}

// Rebuilds the targets only when the size changes, and leaves the framebuffer for the scene bound
// with its viewport set. On failure everything is released, so a later call with the same size
// tries again.
bool SceneTarget::begin(glm::ivec2 size) {
  if (size != size_) {
    release();
    size_ = size;
    bool made = true;
    resolved_ = layer(size);
    made = made && complete();
    for (std::array<Layer, 2>* level : {&near_, &wide_}) {
      // A frame of 1920 by 1080 gets near layers of 480 by 270 and wide layers of 240 by 135.
      const glm::ivec2 levelSize = size / (level == &near_ ? 4 : 8);
      for (Layer& each : *level) {
        each = layer(levelSize);
        made = made && complete();
      }
    }
    gl::GenRenderbuffers(2, renderbuffers_);
    if (samples_ > 0) {
      gl::GenFramebuffers(1, &drawFramebuffer_);
      gl::BindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
      attachRenderbuffer(renderbuffers_[0], samples_, GL_RGBA8, size, GL_COLOR_ATTACHMENT0);
    } else {
      // Making the glow layers left the last of them bound; without this the depth buffer would be
      // attached to that one.
      gl::BindFramebuffer(GL_FRAMEBUFFER, resolved_.framebuffer);
    }
    attachRenderbuffer(renderbuffers_[1], samples_, GL_DEPTH_COMPONENT24, size, GL_DEPTH_ATTACHMENT);
    made = made && complete();
    gl::checkErrors("making the high quality frame");
    if (!made) {
      release();
      return false;
    }
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_ ? drawFramebuffer_ : resolved_.framebuffer);
  gl::Viewport(0, 0, size_.x, size_.y);
  return true;
}

// Draws one full-screen triangle from one layer into another. The caller sets the program's other
// uniforms first, and the two layers must differ, since sampling the texture being drawn to is
// undefined.
void SceneTarget::pass(const Layer& into, const GlProgram& program, const Layer& from) {
  gl::BindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
  gl::Viewport(0, 0, into.size.x, into.size.y);
  program.use();
  gl::ActiveTexture(GL_TEXTURE1);
  from.texture->bind();
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

void SceneTarget::finish(GLuint framebuffer) {
  if (drawFramebuffer_) {
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
    // Averages the samples of each pixel into the plain texture, which the later passes can
    // sample. A multisample resolve requires source and target rectangles of the same size.
    gl::BlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // These stay off on return, so whatever draws next must enable what it needs.
  gl::Disable(GL_BLEND);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  gl::BindVertexArray(emptyArray_);

  // The shader's four samples sit one source texel off the centre diagonally. Going from 1920 to
  // 480 wide, the centre falls on a texel border, so each bilinear sample averages 2 by 2 texels
  // and the four together cover all 16 under the target texel.
  const auto extract = [&](const Layer& into, const Layer& from, bool fromFrame) {
    extract_.use();
    gl::Uniform2f(extract_.uniform("u_texel"), 1.0f / float(from.size.x), 1.0f / float(from.size.y));
    gl::Uniform1i(extract_.uniform("u_fromFrame"), fromFrame ? 1 : 0);
    pass(into, extract_, from);
  };
  // Blurs across into the second layer and then down back into the first, so the result always
  // ends up in level[0], where the later steps read it.
  const auto blur = [&](std::array<Layer, 2>& level) {
    const glm::vec2 texel = 1.0f / glm::vec2(level[0].size);
    blur_.use();
    gl::Uniform2f(blur_.uniform("u_step"), texel.x, 0.0f);
    pass(level[1], blur_, level[0]);
    blur_.use();
    gl::Uniform2f(blur_.uniform("u_step"), 0.0f, texel.y);
    pass(level[0], blur_, level[1]);
  };
  extract(near_[0], resolved_, true);
  blur(near_);
  // Starts from the near glow after its blur, so the wide glow builds on that spread and needs
  // only a halving; its source is already a glow image, hence false.
  extract(wide_[0], near_[0], false);
  blur(wide_);

  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  gl::Viewport(0, 0, size_.x, size_.y);
  composite_.use();
  // The units must match the sampler numbers given to the composite program in init().
  const std::pair<GLenum, const Layer*> inputs[] = {{GL_TEXTURE1, &resolved_}, {GL_TEXTURE2, &near_[0]}, {GL_TEXTURE3, &wide_[0]}};
  for (const auto& [unit, input] : inputs) {
    gl::ActiveTexture(unit);
    input->texture->bind();
  }
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  // Texture binds act on the active unit, so unit 0 is selected again for code that binds without
  // choosing one.
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindVertexArray(0);
}

}  // namespace engine
