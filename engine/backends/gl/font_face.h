#pragma once
// One font at one pixel size, as the text layout sees it. Each platform opens
// faces with the rasteriser it has.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct GlyphBitmap {
  int advance = 0;
  int left = 0;          // of the bitmap from the pen
  glm::ivec2 size{0};    // 0 for a glyph with no bitmap
  std::vector<std::uint8_t> coverage;  // size.x by size.y, rows from the top spanning the font's height
};

class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual int lineSkip() const = 0;
  virtual int kerning(char32_t previous, char32_t next) const = 0;
  // Width in pixels of a UTF-8 run set on one line.
  virtual int textWidth(std::string_view utf8) const = 0;
  // False when the font has no such glyph.
  virtual bool glyph(char32_t codepoint, GlyphBitmap& out) const = 0;
};

class FontSource {
 public:
  virtual ~FontSource() = default;
  // Null with `error` set when the font cannot be opened at that size.
  virtual std::unique_ptr<FontFace> open(int pixelSize, std::string& error) = 0;
};

}  // namespace engine
