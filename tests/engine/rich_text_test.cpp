/*
 * Checks the parser that splits text with colour tags into spans, and the function that strips
 * such tags. Both follow one rule: a malformed tag, or a closing tag with nothing open, stays in
 * the text as written.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
// Hex 80 is 128, so the alpha is 128 / 255, about 0.502 and not exactly a half.
const glm::vec4 kHalfBlue{0.0f, 0.0f, 1.0f, 128.0f / 255.0f};

TEST(RichText, ParsesSpans) {
  struct Case {
    const char* input;
    std::vector<RichSpan> expected;
  };
  // Colours nest: closing the green one returns to red. Neighbours of equal colour merge into one
  // span, and an unclosed colour runs to the end.
  const Case cases[] = {
      {"", {}},
      {"plain", {{"plain", {}}}},
      {"第1年 难度：<color=#ff0000>0</color>", {{"第1年 难度：", {}}, {"0", kRed}}},
      {"<color=#FF0000>a</color>b", {{"a", kRed}, {"b", {}}}},
      {"<color=#0000ff80>x</color>", {{"x", kHalfBlue}}},
      {"<color=#ff0000>a<color=#00ff00>b</color>c</color>d",
       {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", {}}}},
      {"<color=#ff0000>a</color><color=#ff0000>b</color>", {{"ab", kRed}}},
      {"<color=#ff0000>open to the end", {{"open to the end", kRed}}},
      // Malformed tags are text.
      {"<color=#ff00>x</color>", {{"<color=#ff00>x</color>", {}}}},
      {"<color=#gg0000>x", {{"<color=#gg0000>x", {}}}},
      {"<color=red>x", {{"<color=red>x", {}}}},
      {"a</color>b", {{"a</color>b", {}}}},
      {"1 < 2 <color=#00ff00", {{"1 < 2 <color=#00ff00", {}}}},
      {"<b>x</b>", {{"<b>x</b>", {}}}},
  };
  for (const Case& c : cases) {
    const std::vector<RichSpan> spans = parseRichText(c.input);
    // Asserted, since a longer result would index past the expected spans.
    ASSERT_EQ(spans.size(), c.expected.size()) << c.input;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.expected[i].text) << c.input;
      // Both sides must agree before either colour is dereferenced below.
      ASSERT_EQ(spans[i].color.has_value(), c.expected[i].color.has_value()) << c.input;
      if (spans[i].color) {
        for (int channel = 0; channel < 4; ++channel) {
          EXPECT_NEAR((*spans[i].color)[channel], (*c.expected[i].color)[channel], 1e-6f) << c.input;
        }
      }
    }
  }
}

TEST(RichText, StripKeepsTextAndMalformedTags) {
  EXPECT_EQ(stripRichText("<color=#ff0000>神瓮</color>空了"), "神瓮空了");
  EXPECT_EQ(stripRichText("a</color><color=#12>b"), "a</color><color=#12>b");
}

}  // namespace
}  // namespace engine
