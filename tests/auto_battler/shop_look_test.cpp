// What a shop card shows: names in their quality's colour, readable on the card.
#include <cmath>

#include "tests/auto_battler/battle_fixture.h"

namespace battle_testing {
namespace {

using Quality = Ormund::PawnStats::PawnQuality;

float channel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(glm::vec4 c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); }
float contrast(glm::vec4 a, glm::vec4 b) {
  float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
float hue(glm::vec4 c) {
  float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
  if (d <= 0.0f) return 0.0f;
  float h = hi == c.r ? std::fmod((c.g - c.b) / d, 6.0f) : hi == c.g ? (c.b - c.r) / d + 2.0f : (c.r - c.g) / d + 4.0f;
  return std::fmod(h * 60.0f + 360.0f, 360.0f);
}

// The quality colours as the game was designed; a colour too dark to read on
// the card may only be lightened, keeping its hue.
TEST_F(BattleSceneTest, QualityColoursAreTheDesignedOnesWhereverTheyReadOnTheCard) {
  const glm::vec4 header =
      engine::World::current().findByPath("Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0/Header")->getComponent<engine::Image>()->color;
  struct Case {
    Quality quality;
    glm::vec4 designed;
  };
  const Case cases[] = {
      {Quality::Common, {1.0f, 1.0f, 1.0f, 1.0f}},
      {Quality::Uncommon, {77 / 255.0f, 1.0f, 0.0f, 1.0f}},
      {Quality::Rare, {0.0f, 81 / 255.0f, 1.0f, 1.0f}},
      {Quality::Epic, {191 / 255.0f, 0.0f, 1.0f, 1.0f}},
      {Quality::Legendary, {1.0f, 149 / 255.0f, 0.0f, 1.0f}},
  };
  constexpr float kReadable = 4.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.quality));
    const glm::vec4 shown = Ormund::QualityColorOf(c.quality);
    EXPECT_GE(contrast(shown, header), kReadable);
    if (contrast(c.designed, header) >= kReadable) {
      EXPECT_LT(glm::distance(shown, c.designed), 1e-3f);
    } else {
      EXPECT_NEAR(hue(shown), hue(c.designed), 1.0f);
      EXPECT_GT(luminance(shown), luminance(c.designed));
    }
  }
}

}  // namespace
}  // namespace battle_testing
