/*
 * Draws depth into one square texture and later offers that same texture for lookups. begin()
 * rebuilds the texture and its framebuffer when the size asked for differs from the last, and
 * leaves the framebuffer bound and cleared; bindTexture() comes after the drawing.
 */
#include "engine/backends/gl/shadow_map.h"

namespace engine {

ShadowMap::~ShadowMap() { release(); }

void ShadowMap::release() {
  if (framebuffer_) gl::DeleteFramebuffers(1, &framebuffer_);
  if (texture_) gl::DeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  texels_ = 0;
}

bool ShadowMap::begin(int texels) {
  if (texels != texels_) {
    release();
    gl::GenTextures(1, &texture_);
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texels, texels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                   nullptr);
    // Each lookup compares four texels and blends the answers: edges soften for free.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl::GenFramebuffers(1, &framebuffer_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, and desktop GL 3.3 may call a framebuffer incomplete while
    // its draw or read buffer names one that is missing.
    const GLenum none = GL_NONE;
    gl::DrawBuffers(1, &none);
    gl::ReadBuffer(GL_NONE);
    const bool complete = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl::checkErrors("making the shadow map");
    if (!complete) {
      release();
      return false;
    }
    // Set only after success: a failed try leaves 0 here, so the next begin() with a real size
    // tries again.
    texels_ = texels;
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl::Viewport(0, 0, texels_, texels_);
  // glClear obeys the depth mask, so with depth writes left off the old depths would stay.
  gl::DepthMask(GL_TRUE);
  gl::Clear(GL_DEPTH_BUFFER_BIT);
  return true;
}

void ShadowMap::bindTexture(GLenum unit) const {
  gl::ActiveTexture(unit);
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  gl::ActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
