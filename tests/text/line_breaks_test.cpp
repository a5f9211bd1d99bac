// Wrapped Chinese lines follow the usual rules at every width: no line starts
// with closing punctuation and none ends with opening punctuation.
#include <filesystem>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "engine/backends/gl/stb_fonts.h"
#include "engine/backends/gl/text_rasterizer.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kSize = 24;

// The font is read once for every layout.
struct Fonts {
  // Declared first because the initializers of the two members below write to it, and members are
  // built in declaration order.
  std::string error;
  TextRasterizer rasterizer{StbFonts::load(kFont, error)};
  std::unique_ptr<FontFace> face = StbFonts::load(kFont, error)->open(kSize, error);
  GlyphAtlas atlas;
};

// The text's characters line by line, read back from the placed glyphs.
std::vector<std::u32string> linesOf(Fonts& fonts, const std::string& text, int width) {
  const TextLayout layout = fonts.rasterizer.layout(text, kSize, glm::vec4(1.0f), width, 0, fonts.atlas);
  std::map<const AtlasGlyph*, char32_t> which;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = decodeUtf8(text, i);
    // Asking the atlas for the same face, size and character must return the glyph the layout
    // placed, because its address is the key for reading the text back.
    which[&fonts.atlas.glyph(*fonts.face, kSize, c)] = c;
  }
  std::map<int, std::u32string> rows;
  // Glyphs on one line share a top y, so y identifies the row, and the ordered map yields rows
  // from top to bottom. A placed glyph that is not from the text makes at() throw.
  for (const PlacedGlyph& placed : layout.glyphs) rows[placed.topLeft.y] += which.at(placed.glyph);
  std::vector<std::u32string> lines;
  for (auto& [y, line] : rows) lines.push_back(line);
  return lines;
}

TEST(LineBreaks, ChineseLinesNeverStartWithClosingOrEndWithOpeningPunctuation) {
  if (!std::filesystem::exists(kFont)) GTEST_SKIP() << kFont << " is not installed";
  Fonts fonts;
  const std::u32string closing = U"，。、；：？！）」』》】";
  const std::u32string opening = U"（「『《【";
  const char* texts[] = {
      "仙铃响后，抽取机送来三个法器，点选一个放入神瓮。",
      "每五年敌人来收取灵力，一次比一次多；左上角写着何时、多少。",
      "灵力超过3300（每级难度再加500）即功德圆满；灵力降到0或以下则失败。",
      "【破损仙铃】\n点下去，不知不觉一年就过去了。",
      "「神瓮」说：《法器》。。。",
  };
  for (const char* text : texts) {
    // Widths run from 72 to 477 pixels in steps of 5, which does not divide the 24 pixel size, so
    // the room left at a line's end varies.
    for (int width = 3 * kSize; width <= 20 * kSize; width += 5) {
      SCOPED_TRACE(std::string(text) + " at " + std::to_string(width));
      const std::vector<std::u32string> lines = linesOf(fonts, text, width);
      ASSERT_FALSE(lines.empty());
      for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line has no break before it and the last none after it, so each is exempt from
        // one check. A text may itself open with 【.
        if (i > 0) {
          EXPECT_EQ(closing.find(lines[i].front()), std::u32string::npos) << "line " << i;
        }
        if (i + 1 < lines.size()) {
          EXPECT_EQ(opening.find(lines[i].back()), std::u32string::npos) << "line " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine
