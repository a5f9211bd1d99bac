#include "engine/backends/gl/glyph_atlas.h"

#include <algorithm>


namespace engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kGap = 1;  // transparent texels round each glyph, so filtering never reaches a neighbour

}  // namespace

GlyphAtlas::~GlyphAtlas() {
  if (!pages_.empty()) gl::DeleteTextures(GLsizei(pages_.size()), pages_.data());
  if (exactSampler_) gl::DeleteSamplers(1, &exactSampler_);
}

GLuint GlyphAtlas::exactSampler() {
  if (!exactSampler_) {
    gl::GenSamplers(1, &exactSampler_);
    gl::SamplerParameteri(exactSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::SamplerParameteri(exactSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl::SamplerParameteri(exactSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::SamplerParameteri(exactSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  return exactSampler_;
}

void GlyphAtlas::addPage() {
  GLuint id = 0;
  gl::GenTextures(1, &id);
  gl::BindTexture(GL_TEXTURE_2D, id);
  const std::vector<std::uint8_t> clear(std::size_t(kPageSize) * kPageSize, 0);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  pages_.push_back(id);
  pen_ = glm::ivec2(kGap);
  shelfHeight_ = 0;
}

void GlyphAtlas::place(AtlasGlyph& glyph, const std::vector<std::uint8_t>& coverage) {
  const glm::ivec2 size = glm::min(glyph.size, glm::ivec2(kPageSize - 2 * kGap));
  if (pages_.empty() || pen_.x + size.x + kGap > kPageSize) {
    pen_ = {kGap, pen_.y + shelfHeight_ + kGap};
    shelfHeight_ = 0;
  }
  if (pages_.empty() || pen_.y + size.y + kGap > kPageSize) addPage();
  glyph.page = int(pages_.size()) - 1;
  gl::BindTexture(GL_TEXTURE_2D, pages_.back());
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::PixelStorei(GL_UNPACK_ROW_LENGTH, glyph.size.x);
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, pen_.x, pen_.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
  gl::PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glyph.uvTopLeft = glm::vec2(pen_) / float(kPageSize);
  glyph.uvBottomRight = glm::vec2(pen_ + size) / float(kPageSize);
  glyph.size = size;
  pen_.x += size.x + kGap;
  shelfHeight_ = std::max(shelfHeight_, size.y);
}

const AtlasGlyph& GlyphAtlas::glyph(const FontFace& face, int pixelSize, char32_t codepoint) {
  const auto key = std::make_pair(pixelSize, codepoint);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  AtlasGlyph& glyph = glyphs_[key];
  GlyphBitmap bitmap;
  if (!face.glyph(codepoint, bitmap)) return glyph;
  glyph.advance = bitmap.advance;
  glyph.left = bitmap.left;
  const bool ink = std::any_of(bitmap.coverage.begin(), bitmap.coverage.end(), [](std::uint8_t c) { return c > 0; });
  if (ink && bitmap.size.x > 0 && bitmap.size.y > 0) {
    glyph.size = bitmap.size;
    place(glyph, bitmap.coverage);
  }
  return glyph;
}

}  // namespace engine
