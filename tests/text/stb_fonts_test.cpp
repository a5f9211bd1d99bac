#include "engine/backends/gl/stb_fonts.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::unique_ptr<FontSource> loadFont() {
  std::string error;
  auto fonts = StbFonts::load(kFont, error);
  EXPECT_TRUE(fonts) << error;
  return fonts;
}

TEST(StbFonts, AMissingOrBrokenFileIsOneClearError) {
  std::string error;
  EXPECT_FALSE(StbFonts::load("/nonexistent/font.ttf", error));
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
  error.clear();
  EXPECT_FALSE(StbFonts::load("/proc/self/cmdline", error));
  EXPECT_FALSE(error.empty());
}

// Bitmaps span the font's height with the ink inside, at every size the games use.
TEST(StbFonts, GlyphBitmapsHoldTheirInkAtEverySize) {
  if (!std::filesystem::exists(kFont)) GTEST_SKIP() << kFont << " is not installed";
  auto fonts = loadFont();
  for (int size : {4, 9, 16, 28, 64, 160}) {
    std::string error;
    auto face = fonts->open(size, error);
    ASSERT_TRUE(face) << error;
    EXPECT_GE(face->lineSkip(), size);
    int height = -1;
    for (char32_t c : {U'A', U'g', U'j', U'年', U'灵', U'：', U'8'}) {
      GlyphBitmap glyph;
      ASSERT_TRUE(face->glyph(c, glyph)) << size << " " << int(c);
      EXPECT_GT(glyph.advance, 0);
      ASSERT_EQ(glyph.coverage.size(), std::size_t(glyph.size.x) * std::size_t(glyph.size.y));
      EXPECT_TRUE(std::any_of(glyph.coverage.begin(), glyph.coverage.end(), [](auto v) { return v > 0; }));
      if (height >= 0) {
        EXPECT_EQ(glyph.size.y, height) << "every glyph spans the same rows";
      }
      height = glyph.size.y;
    }
  }
}

TEST(StbFonts, SpacesAdvanceWithoutInkAndUnknownCharactersAreRefused) {
  if (!std::filesystem::exists(kFont)) GTEST_SKIP() << kFont << " is not installed";
  auto fonts = loadFont();
  std::string error;
  auto face = fonts->open(20, error);
  GlyphBitmap space;
  ASSERT_TRUE(face->glyph(U' ', space));
  EXPECT_GT(space.advance, 0);
  EXPECT_TRUE(space.coverage.empty());
  GlyphBitmap missing;
  EXPECT_FALSE(face->glyph(U'\uE000', missing));
  // A run is as wide as its advances, and never narrower than its last glyph's ink.
  GlyphBitmap a;
  ASSERT_TRUE(face->glyph(U'年', a));
  EXPECT_GE(face->textWidth("年年"), 2 * a.advance - 2);
  EXPECT_EQ(face->textWidth(""), 0);
}

// Numbers that change in place (power, gold, rounds) keep their width: every
// figure has one advance and no pair of figures is kerned.
TEST(StbFonts, FiguresAreTabular) {
  if (!std::filesystem::exists(kFont)) GTEST_SKIP() << kFont << " is not installed";
  auto fonts = loadFont();
  std::string error;
  auto face = fonts->open(24, error);
  ASSERT_TRUE(face) << error;
  GlyphBitmap zero;
  ASSERT_TRUE(face->glyph(U'0', zero));
  for (char32_t a = U'0'; a <= U'9'; ++a) {
    GlyphBitmap glyph;
    ASSERT_TRUE(face->glyph(a, glyph));
    EXPECT_EQ(glyph.advance, zero.advance) << char(a);
    for (char32_t b = U'0'; b <= U'9'; ++b) EXPECT_EQ(face->kerning(a, b), 0) << char(a) << char(b);
  }
  EXPECT_EQ(face->textWidth("1111"), face->textWidth("8888"));
}

}  // namespace
}  // namespace engine
