/*
 * Packs glyph coverage into square pages, shelf by shelf, and caches where each glyph went. A
 * lookup that misses rasterises the glyph, picks its spot and queues its texels, all without GL
 * calls. Binding a page then creates the textures still lacking and sends the whole queue. So
 * pageCount_ runs ahead of pages_ between a lookup and the next bind, and a glyph's page number
 * means nothing to GL until then.
 */
#include "engine/backends/gl/glyph_atlas.h"

#include <algorithm>


namespace engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kGap = 1;  // transparent texels round each glyph, so filtering never reaches a neighbour

}  // namespace

// Pages counted but not yet uploaded have no texture, so only the names in pages_ are deleted;
// this needs the GL context.
GlyphAtlas::~GlyphAtlas() {
  if (!pages_.empty()) gl::DeleteTextures(GLsizei(pages_.size()), pages_.data());
  if (exactSampler_) gl::DeleteSamplers(1, &exactSampler_);
}

// Made on the first call, which must therefore be on the GL thread. While bound to a texture unit,
// a sampler object overrides the filters set on the page itself.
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

// Starts an empty page with the pen one gap in from the corner. The first page also receives the
// solid block, through place(), which calls back here only if no page is counted or the block does
// not fit; raising pageCount_ before that call is what stops the recursion.
void GlyphAtlas::addPage() {
  ++pageCount_;
  pen_ = glm::ivec2(kGap);
  shelfHeight_ = 0;
  if (pageCount_ > 1) return;
  // Three by three, so that filtering at the middle texel reads only white.
  solid_.size = {3, 3};
  place(solid_, std::vector<std::uint8_t>(9, 255));
  // Both corners collapse to the block's centre. With the pen at 1 the block spans texels 1 to 4,
  // so the middle is 2.5 / 1024, the centre of texel 2.
  solid_.uvTopLeft = solid_.uvBottomRight = (solid_.uvTopLeft + solid_.uvBottomRight) * 0.5f;
}

const AtlasGlyph& GlyphAtlas::solid() {
  if (pageCount_ == 0) addPage();
  return solid_;
}

// The upload comes first because it may create this page, and because it leaves other pages bound.
// An unknown page number throws from at().
void GlyphAtlas::bind(int page) {
  upload();
  gl::BindTexture(GL_TEXTURE_2D, pages_.at(std::size_t(page)));
}

// Creates textures until there is one for each counted page, then writes the queued glyphs in the
// order they were placed.
void GlyphAtlas::upload() {
  while (int(pages_.size()) < pageCount_) {
    GLuint id = 0;
    gl::GenTextures(1, &id);
    gl::BindTexture(GL_TEXTURE_2D, id);
    // Left undefined: each glyph is written with the gap round it, and filtering reads no further.
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages_.push_back(id);
  }
  if (uploads_.empty()) return;
  // Rows are packed to the byte: with the default alignment of 4, a framed glyph 22 texels wide
  // would be read as if its rows were 24 apart.
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const Upload& upload : uploads_) {
    gl::BindTexture(GL_TEXTURE_2D, pages_[std::size_t(upload.page)]);
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, upload.corner.x, upload.corner.y, upload.size.x, upload.size.y, GL_RED,
                      GL_UNSIGNED_BYTE, upload.texels.data());
  }
  uploads_.clear();
}

// Expects glyph.size to be the size of the bitmap in `coverage`, and fills in the page and the
// texture coordinates. A bitmap over 1022 texels in either direction is cropped at its right and
// bottom.
void GlyphAtlas::place(AtlasGlyph& glyph, const std::vector<std::uint8_t>& coverage) {
  const glm::ivec2 size = glm::min(glyph.size, glm::ivec2(kPageSize - 2 * kGap));
  // Opens a new shelf below the tallest glyph of the current one. For a glyph 20 wide at pen
  // (1010, 1), 1010 + 20 + 1 exceeds 1024, so after a shelf 30 high the pen moves to (1, 32).
  if (pageCount_ == 0 || pen_.x + size.x + kGap > kPageSize) {
    pen_ = {kGap, pen_.y + shelfHeight_ + kGap};
    shelfHeight_ = 0;
  }
  if (pageCount_ == 0 || pen_.y + size.y + kGap > kPageSize) addPage();
  glyph.page = pageCount_ - 1;
  const glm::ivec2 framed = size + 2 * kGap;
  std::vector<std::uint8_t> texels(std::size_t(framed.x) * std::size_t(framed.y), 0);
  for (int row = 0; row < size.y; ++row) {
    // Steps by the uncropped width, which is how the source rows are laid out; glyph.size must
    // therefore keep its old value until the copy is done.
    const auto from = coverage.begin() + std::ptrdiff_t(row) * glyph.size.x;
    std::copy(from, from + size.x, texels.begin() + std::ptrdiff_t(row + kGap) * framed.x + kGap);
  }
  // The frame starts one texel before the pen. Neighbouring frames share that texel: a glyph 20
  // wide at 5 is framed over 4 to 25, and the next, at 26, is framed from 25. Both write zero
  // there, so the order of uploads does not matter.
  uploads_.push_back({glyph.page, pen_ - kGap, framed, std::move(texels)});
  glyph.uvTopLeft = glm::vec2(pen_) / float(kPageSize);
  glyph.uvBottomRight = glm::vec2(pen_ + size) / float(kPageSize);
  glyph.size = size;
  pen_.x += size.x + kGap;
  shelfHeight_ = std::max(shelfHeight_, size.y);
}

// The key leaves out the face, so one atlas can serve only one face per pixel size. The reference
// returned stays valid as more glyphs are added, because std::map does not move its elements.
const AtlasGlyph& GlyphAtlas::glyph(const FontFace& face, int pixelSize, char32_t codepoint) {
  const auto key = std::make_pair(pixelSize, codepoint);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // The entry is stored before rasterising, so a codepoint the face cannot supply is kept as an
  // empty glyph with no advance and is not tried again.
  AtlasGlyph& glyph = glyphs_[key];
  GlyphBitmap bitmap;
  if (!face.glyph(codepoint, bitmap)) return glyph;
  glyph.advance = bitmap.advance;
  glyph.left = bitmap.left;
  // A glyph without ink, such as a space, keeps its advance but takes no room on a page and has
  // size 0.
  const bool ink = std::any_of(bitmap.coverage.begin(), bitmap.coverage.end(), [](std::uint8_t c) { return c > 0; });
  if (ink && bitmap.size.x > 0 && bitmap.size.y > 0) {
    glyph.size = bitmap.size;
    place(glyph, bitmap.coverage);
  }
  return glyph;
}

}  // namespace engine
