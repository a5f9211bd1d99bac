/*
 * Glyphs are rendered on first use and packed into single-channel texture pages that are shared by
 * many characters. `glyph` looks in the cache, renders through SDL_ttf on a miss and passes the
 * alpha values to `place`, which finds room and uploads them. Space is filled left to right in
 * shelves, with `pen_` as the next free corner and `shelfHeight_` as the tallest glyph of the
 * current shelf. Only the newest page is filled, and nothing is evicted before the destructor.
 */
#include "engine/backends/sdl_gl/glyph_atlas.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kGap = 1;  // transparent texels round each glyph, so filtering never reaches a neighbour

}  // namespace

GlyphAtlas::~GlyphAtlas() {
  if (!pages_.empty()) gl::DeleteTextures(GLsizei(pages_.size()), pages_.data());
}

void GlyphAtlas::addPage() {
  GLuint id = 0;
  gl::GenTextures(1, &id);
  gl::BindTexture(GL_TEXTURE_2D, id);
  // The texture starts zeroed because the gaps between glyphs are never written later and must be
  // transparent.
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
  // A glyph larger than a page minus its gaps is cropped to 1022 texels a side.
  const glm::ivec2 size = glm::min(glyph.size, glm::ivec2(kPageSize - 2 * kGap));
  // At pen x 1000 a glyph 30 wide needs 1000 + 30 + 1 = 1031 texels, more than 1024, so a new
  // shelf starts below the tallest glyph of this one. When a page is added next, `addPage` resets
  // the pen anyway.
  if (pages_.empty() || pen_.x + size.x + kGap > kPageSize) {
    pen_ = {kGap, pen_.y + shelfHeight_ + kGap};
    shelfHeight_ = 0;
  }
  if (pages_.empty() || pen_.y + size.y + kGap > kPageSize) addPage();
  glyph.page = int(pages_.size()) - 1;
  gl::BindTexture(GL_TEXTURE_2D, pages_.back());
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Source rows are as long as the uncropped glyph, so the upload has to step by that width even
  // when it copies less. The value is reset below because it is global GL state that would skew
  // later uploads.
  gl::PixelStorei(GL_UNPACK_ROW_LENGTH, glyph.size.x);
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, pen_.x, pen_.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
  gl::PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glyph.uvTopLeft = glm::vec2(pen_) / float(kPageSize);
  glyph.uvBottomRight = glm::vec2(pen_ + size) / float(kPageSize);
  // The stored size must match the cropped area that the uv corners span.
  glyph.size = size;
  pen_.x += size.x + kGap;
  shelfHeight_ = std::max(shelfHeight_, size.y);
}

// The font is not part of the key, so one atlas can serve only one font.
const AtlasGlyph& GlyphAtlas::glyph(TTF_Font* font, int pixelSize, char32_t codepoint) {
  const auto key = std::make_pair(pixelSize, codepoint);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // The entry is created before rendering, so a character that fails is remembered as it stands
  // and not tried again.
  AtlasGlyph& glyph = glyphs_[key];
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) return glyph;
  glyph.left = std::min(0, minX);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, white);
  if (!rendered) return glyph;
  // Blended glyphs come as 32-bit pixels; only their alpha is kept.
  const SDL_PixelFormat& format = *rendered->format;
  if (format.BytesPerPixel == 4 && rendered->w > 0 && rendered->h > 0) {
    glyph.size = {rendered->w, rendered->h};
    std::vector<std::uint8_t> coverage(std::size_t(rendered->w) * std::size_t(rendered->h));
    bool ink = false;
    for (int row = 0; row < rendered->h; ++row) {
      // Rows are stepped by `pitch`, as a surface may pad them beyond the width.
      const auto* source = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(rendered->pixels) +
                                                           row * rendered->pitch);
      for (int column = 0; column < rendered->w; ++column) {
        const auto alpha = std::uint8_t((source[column] & format.Amask) >> format.Ashift);
        coverage[std::size_t(row) * std::size_t(rendered->w) + std::size_t(column)] = alpha;
        ink = ink || alpha > 0;
      }
    }
    if (ink) {
      place(glyph, coverage);
    } else {
      // A blank image takes no room in a page; the zero size marks it as having nothing to draw.
      glyph.size = glm::ivec2(0);
    }
  }
  SDL_FreeSurface(rendered);
  return glyph;
}

}  // namespace engine
