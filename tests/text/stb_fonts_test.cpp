/*
 * Checks font loading from both sides: bad paths, damaged bytes and absent faces must give no font
 * and an error that says something, while a good file must give faces whose glyph sizes, ink,
 * advances and kerning fit together. Tests that need the installed font skip when it is absent.
 * The damage test works on copies in memory, and the desktop test goes through the font finder and
 * the mapped file instead.
 */
#include "engine/backends/gl/stb_fonts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/backends/sdl_gl/font_finder.h"
#include "engine/backends/sdl_gl/mapped_font.h"

namespace engine {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Callers check that the file exists first. A failed load is recorded here but still returns null.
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
  // This file exists and can be read, but it holds the process's command line, not a font.
  EXPECT_FALSE(StbFonts::load("/proc/self/cmdline", error));
  EXPECT_FALSE(error.empty());
}

std::vector<std::uint8_t> fontBytes() {
  std::ifstream in(kFont, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Font files store numbers with the high byte first, so 1u << 30 is written as 40 00 00 00. The
// at() call throws if a damage case aims outside the copy.
void setU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.at(at + std::size_t(i)) = std::uint8_t(value >> (24 - 8 * i));
}

// A font file cut short or with offsets past its end is refused before
// anything reads there (the sanitizers see a read past the copy).
TEST(StbFonts, DamagedFilesAreRefusedBeforeAnythingReadsPastThem) {
  if (!std::filesystem::exists(kFont)) GTEST_SKIP() << kFont << " is not installed";
  const std::vector<std::uint8_t> whole = fontBytes();
  ASSERT_GT(whole.size(), 100000u);
  const auto u32 = [&](std::size_t at) {
    return std::size_t(whole[at]) << 24 | std::size_t(whole[at + 1]) << 16 | std::size_t(whole[at + 2]) << 8 |
           whole[at + 3];
  };
  // In a collection, the number of fonts is at byte 8 and the offset of the first font at byte 12.
  const std::size_t firstFont = u32(12);
  std::size_t tablesEnd = 0;
  // The table count is the upper 16 bits of this word, so the shift drops the field that follows
  // it.
  for (std::size_t i = 0; i < (u32(firstFont + 4) >> 16); ++i) {
    const std::size_t entry = firstFont + 12 + 16 * i;
    // Each 16 byte directory entry holds its table's offset at 8 and length at 12. The largest sum
    // is where the first font's data ends, so cutting the file to one byte less must break a
    // table.
    tablesEnd = std::max(tablesEnd, u32(entry + 8) + u32(entry + 12));
  }
  struct Damage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> apply;
    // Stays 0 for the cases that damage bytes. The last two cases leave the bytes whole and ask
    // for a face outside the collection.
    int index = 0;
  };
  // Cutting at firstFont + 40 leaves the 12 byte header, one whole entry and 12 bytes of the
  // second. The value 0xffff0000 puts 65535 in the table count and zero in the field after it.
  const Damage damages[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"only the collection's header", [](auto& b) { b.resize(12); }},
      {"cut inside the table directory", [&](auto& b) { b.resize(firstFont + 40); }},
      {"cut halfway", [](auto& b) { b.resize(b.size() / 2); }},
      {"cut inside its last table", [&](auto& b) { b.resize(tablesEnd - 1); }},
      {"a collection of a billion fonts", [](auto& b) { setU32(b, 8, 1u << 30); }},
      {"a font that starts past the end", [](auto& b) { setU32(b, 12, 0xfffffff0u); }},
      {"a directory of 65535 tables", [&](auto& b) { setU32(b, firstFont + 4, 0xffff0000u); }},
      {"a table past the end", [&](auto& b) { setU32(b, firstFont + 12 + 8, std::uint32_t(b.size())); }},
      {"a face the collection does not hold", [](auto&) {}, 2},
      {"a face below the first", [](auto&) {}, -1},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // A fresh copy for each case keeps one kind of damage from adding to the next.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(whole);
    damage.apply(*bytes);
    // Taken after the damage, so that its length is that of the shortened bytes.
    const std::span<const std::uint8_t> view(*bytes);
    std::string error;
    EXPECT_FALSE(StbFonts::fromFile({bytes, view}, damage.index, "damaged.ttc", error));
    EXPECT_NE(error.find("damaged.ttc"), std::string::npos) << error;
  }
}

// The face asked for is the one drawn: the collection's second is monospaced.
TEST(StbFonts, EachFaceOfACollectionOpens) {
  if (!std::filesystem::exists(kFont)) GTEST_SKIP() << kFont << " is not installed";
  std::string error;
  std::vector<int> narrowOverWide;
  for (int index : {0, 1}) {
    auto fonts = StbFonts::load(kFont, error, index);
    ASSERT_TRUE(fonts) << error;
    auto face = fonts->open(24, error);
    GlyphBitmap i, m;
    ASSERT_TRUE(face->glyph(U'i', i) && face->glyph(U'M', m));
    // The width of i as a percentage of M: advances of 6 and 20 would give 30, and a monospaced
    // face gives exactly 100.
    narrowOverWide.push_back(i.advance * 100 / m.advance);
  }
  EXPECT_LT(narrowOverWide[0], 50);
  EXPECT_EQ(narrowOverWide[1], 100);
}

// The desktop finds its font as the window does and maps it; what cannot be
// read is one error that names it.
TEST(DesktopFont, IsFoundAndMappedOrNamedInOneError) {
  std::string error;
  std::optional<FoundFont> found = findCjkFont(error);
  if (!found) GTEST_SKIP() << error;
  auto fonts = openMappedFont(found->path, found->index, error);
  ASSERT_TRUE(fonts) << error;
  auto face = fonts->open(24, error);
  GlyphBitmap glyph;
  ASSERT_TRUE(face->glyph(U'灵', glyph));
  EXPECT_TRUE(std::any_of(glyph.coverage.begin(), glyph.coverage.end(), [](auto v) { return v > 0; }));

  // A directory is a path that exists but has no font bytes to map, unlike the first path, which
  // is not there at all.
  const std::string directory = std::filesystem::temp_directory_path().string();
  for (const std::string& path : {std::string("/nonexistent/font.ttc"), directory}) {
    error.clear();
    EXPECT_FALSE(openMappedFont(path, 0, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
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
    // Negative until the first glyph sets it; each later glyph is compared with the one before.
    int height = -1;
    for (char32_t c : {U'A', U'g', U'j', U'年', U'灵', U'：', U'8'}) {
      GlyphBitmap glyph;
      ASSERT_TRUE(face->glyph(c, glyph)) << size << " " << int(c);
      EXPECT_GT(glyph.advance, 0);
      // Coverage holds one value per pixel, so its length must match the bitmap's size.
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
  // U+E000 lies in the private use area, where Unicode assigns no character.
  EXPECT_FALSE(face->glyph(U'\uE000', missing));
  // A run is as wide as its advances, and never narrower than its last glyph's ink.
  GlyphBitmap a;
  ASSERT_TRUE(face->glyph(U'年', a));
  // Two pixels of slack are allowed against the sum of the two advances.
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
  // All ten figures are compared with zero, and all hundred ordered pairs are checked for kerning,
  // since a pair may be kerned in one order only.
  for (char32_t a = U'0'; a <= U'9'; ++a) {
    GlyphBitmap glyph;
    ASSERT_TRUE(face->glyph(a, glyph));
    EXPECT_EQ(glyph.advance, zero.advance) << char(a);
    for (char32_t b = U'0'; b <= U'9'; ++b) EXPECT_EQ(face->kerning(a, b), 0) << char(a) << char(b);
  }
  // The same rule seen through a whole run: four narrow figures take as much room as four wide
  // ones.
  EXPECT_EQ(face->textWidth("1111"), face->textWidth("8888"));
}

}  // namespace
}  // namespace engine
