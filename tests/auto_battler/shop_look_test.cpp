// What a shop card shows: names in their quality's colour, readable on the card.
#include <algorithm>
#include <cmath>

#include "scenes/auto_battler/parts.h"
#include "services/settings/translation.h"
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
// the card may only be lightened, keeping its hue. A name sits on the card's
// dark header on a wide screen and on its slate on a tall one.
TEST_F(BattleSceneTest, QualityColoursAreTheDesignedOnesWhereverTheyReadOnTheCard) {
  engine::GameObject& slot = *engine::World::current().findByPath("Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0");
  const glm::vec4 backs[] = {slot.transform().find("Header")->gameObject().getComponent<engine::Image>()->color,
                             slot.getComponent<engine::Image>()->color};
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
    auto readable = [&](glm::vec4 colour) {
      return std::all_of(std::begin(backs), std::end(backs), [&](glm::vec4 back) { return contrast(colour, back) >= kReadable; });
    };
    EXPECT_TRUE(readable(shown));
    if (readable(c.designed)) {
      EXPECT_LT(glm::distance(shown, c.designed), 1e-3f);
    } else {
      EXPECT_NEAR(hue(shown), hue(c.designed), 1.0f);
      EXPECT_GT(luminance(shown), luminance(c.designed));
    }
  }
}

// A name is fitted by its width in the language shown: in Chinese 弩骑士 is no
// smaller than 狂战士, however long "Crossbow Knight" is; in English the long
// name wraps rather than shrink below the card's smallest letters.
TEST_F(BattleSceneTest, ShopNamesAreFittedInTheLanguageShown) {
  auto kind = [](const std::string& name) {
    for (const auto& k : Ormund::PawnDatabase::Instance()->Pawns())
      if (k->name == name) return k;
    throw std::runtime_error("no unit " + name);
  };
  auto nameSize = [&](int slot) {
    return ui().ShopSlots().at(std::size_t(slot))->transform().find("Name")->gameObject().getComponent<engine::Text>()->fontSize;
  };
  ui().ShopSlots().at(0)->Setup(kind("Crossbow Knight"));
  ui().ShopSlots().at(1)->Setup(kind("Berserker"));
  services::useLanguage(services::Language::Chinese);
  frames(1);
  EXPECT_FLOAT_EQ(nameSize(0), nameSize(1));
  services::useLanguage(services::Language::Default);
  frames(1);
  // A wide card sets names at its smallest letters already: the long one may only wrap.
  EXPECT_LE(nameSize(0), nameSize(1));
  EXPECT_GE(nameSize(0), Ormund::battle_scene::kCardTextMinimum);
}

}  // namespace
}  // namespace battle_testing
