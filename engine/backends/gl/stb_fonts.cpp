/*
 * Checks the bytes of a TrueType file, then measures and rasterises its glyphs at one pixel size
 * per face. load() reads a file and hands it to fromFile(), which finds and checks the font's
 * offset; open() builds faces from that offset. Each face shares ownership of the bytes, so it can
 * outlive the StbFonts that opened it. Metrics are turned from font units into whole pixels one by
 * one.
 */
#include "engine/backends/gl/stb_fonts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/platform/regular_file.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {

// Far above any interface font, cut down or whole.
constexpr std::size_t kMaxFontBytes = 64u << 20;

class StbFace final : public FontFace {
 public:
  StbFace(std::shared_ptr<const void> bytes, const stbtt_fontinfo& info, int pixelSize)
      : bytes_(std::move(bytes)), info_(info) {
    // Sized by the em square, as desktop font libraries size a font.
    scale_ = stbtt_ScaleForMappingEmToPixels(&info_, float(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
    // Both edges are rounded away from the baseline so that no row is lost: an ascent of 12.3 and
    // a descent of -3.2 pixels give 13 and 13 - (-4) = 17 rows.
    ascent_ = int(std::ceil(float(ascent) * scale_));
    height_ = ascent_ - int(std::floor(float(descent) * scale_));
    lineSkip_ = int(std::lround(float(ascent - descent + gap) * scale_));
  }

  int lineSkip() const override { return lineSkip_; }

  int kerning(char32_t previous, char32_t next) const override {
    return int(std::lround(float(stbtt_GetCodepointKernAdvance(&info_, int(previous), int(next))) * scale_));
  }

  int textWidth(std::string_view utf8) const override {
    int pen = 0, reach = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
      const char32_t c = decodeUtf8(utf8, i);
      if (previous) pen += kerning(previous, c);
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetCodepointBitmapBox(&info_, int(c), scale_, scale_, &x0, &y0, &x1, &y1);
      const int advance = this->advance(c);
      // Ink may reach past the advance, so the width is the furthest reach and not the last pen
      // position: at pen 10, an advance of 6 and ink up to 8 give 18, though the pen moves on to
      // 16.
      reach = std::max(reach, pen + std::max(advance, x1));
      pen += advance;
      previous = c;
    }
    return reach;
  }

  bool glyph(char32_t codepoint, GlyphBitmap& out) const override {
    const int index = stbtt_FindGlyphIndex(&info_, int(codepoint));
    // Index 0 is the font's glyph for missing characters; false leaves `out` untouched.
    if (index == 0 && codepoint != 0) return false;
    out.advance = advance(codepoint);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_, index, scale_, scale_, &x0, &y0, &x1, &y1);
    // Never positive: ink that starts at 2 keeps two blank columns in the bitmap, while ink that
    // starts at -1 gives a left of -1 and begins in column 0.
    out.left = std::min(0, x0);
    // A blank such as the space succeeds with its advance alone; size and coverage stay as they
    // came in.
    if (x1 <= x0 || y1 <= y0) return true;
    // One row per pixel of the font's height, the baseline `ascent_` rows down.
    out.size = {std::max(x1, out.advance) - out.left, height_};
    out.coverage.assign(std::size_t(out.size.x) * std::size_t(out.size.y), 0);
    // y0 is negative above the baseline: with an ascent of 13 and a y0 of -9 the ink starts in row
    // 4. The clamps here and on `rows` keep the writing inside `coverage` when the ink is taller
    // than the font's metrics say.
    const int top = std::max(0, ascent_ + y0);
    const int rows = std::min(y1 - y0, height_ - top);
    if (rows <= 0) return true;
    const std::size_t at = std::size_t(top) * std::size_t(out.size.x) + std::size_t(x0 - out.left);
    stbtt_MakeGlyphBitmap(&info_, out.coverage.data() + at, x1 - x0, rows, out.size.x, scale_, scale_, index);
    return true;
  }

 private:
  int advance(char32_t c) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_, int(c), &advance, &bearing);
    return int(std::lround(float(advance) * scale_));
  }

  std::shared_ptr<const void> bytes_;  // info_ points into them
  stbtt_fontinfo info_;
  float scale_ = 1.0f;
  int ascent_ = 0;
  int height_ = 0;
  int lineSkip_ = 0;
};

// Big-endian, as the file stores it. The caller makes sure that four bytes exist at `at`; the
// 64-bit result lets two such values be added without wrapping.
std::uint64_t readU32(std::span<const std::uint8_t> bytes, std::uint64_t at) {
  const std::uint8_t* p = bytes.data() + at;
  return std::uint64_t(p[0]) << 24 | std::uint64_t(p[1]) << 16 | std::uint64_t(p[2]) << 8 | std::uint64_t(p[3]);
}

// stb_truetype trusts the offsets it reads: a file cut short or damaged must
// hold every table its directory names before it is handed over.
bool tablesInside(std::span<const std::uint8_t> bytes, std::uint64_t font) {
  const std::uint64_t size = bytes.size();
  if (font + 12 > size) return false;
  // The count is the 16-bit number at offset 4, so the lower half of the four bytes read is
  // dropped. The header's 12 bytes must be known to be there first, and the whole directory before
  // the loop reads its entries.
  const std::uint64_t tables = readU32(bytes, font + 4) >> 16;
  if (font + 12 + 16 * tables > size) return false;
  for (std::uint64_t entry = font + 12; entry < font + 12 + 16 * tables; entry += 16) {
    if (readU32(bytes, entry + 8) + readU32(bytes, entry + 12) > size) return false;
  }
  return true;
}

// Where the font at `index` starts, or -1.
int fontOffset(std::span<const std::uint8_t> bytes, int index) {
  const std::uint64_t size = bytes.size();
  // Twelve bytes cover the reads at 0 and 8 below, and the upper limit lets every offset inside
  // the file fit the int that is returned.
  if (size < 12 || size > std::uint64_t(std::numeric_limits<int>::max()) || index < 0) return -1;
  std::uint64_t font = 0;
  if (readU32(bytes, 0) == 0x74746366) {  // 'ttcf': a collection
    const std::uint64_t count = readU32(bytes, 8);
    if (std::uint64_t(index) >= count || 12 + 4 * count > size) return -1;
    // For index 1 this reads the offset at byte 16. It may hold any 32-bit value, which
    // tablesInside() checks before it is narrowed.
    font = readU32(bytes, 12 + 4 * std::uint64_t(index));
  } else if (index != 0) {
    return -1;
  }
  return tablesInside(bytes, font) ? int(font) : -1;
}

}  // namespace

std::unique_ptr<StbFonts> StbFonts::load(const std::string& path, std::string& error, int index) {
  // Read whole: a byte at a time through a stream costs a slow phone a tenth of a second.
  FileText file = readRegularFile(path, kMaxFontBytes);
  const std::string reason = file.reason;
  auto bytes = std::make_shared<const std::string>(std::move(file.text));
  // Taken before `bytes` is moved: moving the shared pointer leaves the string where it is, so the
  // view stays good for as long as the keeper lives.
  const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  std::unique_ptr<StbFonts> fonts = fromFile({std::move(bytes), view}, index, path, error);
  if (!fonts && !reason.empty()) error += ": " + reason;
  return fonts;
}

std::unique_ptr<StbFonts> StbFonts::fromFile(FontFile file, int index, const std::string& name, std::string& error) {
  const int offset = fontOffset(file.bytes, index);
  stbtt_fontinfo info;
  if (offset < 0 || !stbtt_InitFont(&info, file.bytes.data(), offset)) {
    error = "cannot read the font " + name;
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<StbFonts>(new StbFonts(std::move(file), offset));
}

std::unique_ptr<FontFace> StbFonts::open(int pixelSize, std::string&) {
  stbtt_fontinfo info;
  // The result is not tested, as fromFile() has already initialised from these same bytes and this
  // offset.
  stbtt_InitFont(&info, file_.bytes.data(), offset_);
  return std::make_unique<StbFace>(file_.keeper, info, pixelSize);
}

}  // namespace engine
