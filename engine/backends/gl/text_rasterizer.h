#pragma once
// Lays out a rich text with one font as glyphs of an atlas, each colour span
// in its own colour. Lines break at '\n' and, when a width is given, between
// words or between any two Chinese characters, never before closing or after
// opening punctuation.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backends/gl/glyph_atlas.h"

namespace engine {

struct PlacedGlyph {
  const AtlasGlyph* glyph;
  glm::ivec2 topLeft;  // in the text's box, y down
  glm::vec4 color;
};

// A text's box is `width` by `height` pixels, one `lineHeight` a line.
struct TextLayout {
  int width = 0;
  int height = 0;
  int lineHeight = 0;
  std::vector<PlacedGlyph> glyphs;
};

class TextRasterizer {
 public:
  explicit TextRasterizer(std::unique_ptr<FontSource> fonts);

  // Opens the font once to prove it loads; false with `error` set otherwise.
  bool check(std::string& error);
  // `wrapWidth` 0 keeps each line whole. The caller aligns the box and passes
  // `align` (0 left, 1 centre, 2 right) for the lines inside it. Glyphs not yet
  // in `atlas` are added to it.
  TextLayout layout(std::string_view richText, int pixelSize, const glm::vec4& color, int wrapWidth, int align,
                    GlyphAtlas& atlas);

 private:
  const FontFace* face(int pixelSize, std::string& error);

  std::unique_ptr<FontSource> source_;
  std::map<int, std::unique_ptr<FontFace>> faces_;
};

}  // namespace engine
