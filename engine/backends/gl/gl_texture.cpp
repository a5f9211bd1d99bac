/*
 * Allocates a texture and fills it on construction and deletes it on destruction, so a GL context
 * must be current at both.
 */
#include "engine/backends/gl/gl_texture.h"

namespace engine {

GlTexture::GlTexture(int width, int height, const std::vector<std::uint8_t>& rgba) : width_(width), height_(height) {
  gl::GenTextures(1, &id_);
  gl::BindTexture(GL_TEXTURE_2D, id_);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // An empty vector leaves the contents undefined; otherwise it must hold width * height * 4
  // bytes, since GL reads that many without checking.
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.empty() ? nullptr : rgba.data());
  // The default minifying filter expects mipmaps; with only level 0 given, the texture would count
  // as incomplete and not sample properly.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() { gl::DeleteTextures(1, &id_); }

}  // namespace engine
