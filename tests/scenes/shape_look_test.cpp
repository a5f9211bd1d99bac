// A card's name is set as large as its box allows, on the lines it is given,
// measured in its own language, and never below the card's smallest letters.
#include <gtest/gtest.h>

#include "scenes/auto_battler/shape_look.h"

namespace {

using Ormund::battle_scene::FittingFontSize;

TEST(FittingFontSize, KeepsTheSizeWhenTheWordsFitAndShrinksOntoTheLinesAllowed) {
  struct Case {
    const char* text;
    glm::vec2 box;
    float preferred;
    int lines;
    float minimum;
    float least, most;
  };
  const Case cases[] = {
      {"Grunt", {104.0f, 40.0f}, 18.0f, 1, 16.0f, 18.0f, 18.0f},
      // Smaller on one line down to the minimum, then on two lines.
      {"Berserker", {104.0f, 40.0f}, 22.0f, 1, 16.0f, 20.1f, 21.02f},
      {"Crossbow Knight", {104.0f, 40.0f}, 18.0f, 1, 16.0f, 16.0f, 16.7f},
      // Chinese names take a full em a character, so equal counts get equal sizes.
      {"弩骑士", {104.0f, 40.0f}, 18.0f, 1, 16.0f, 18.0f, 18.0f},
      {"狂战士", {104.0f, 40.0f}, 18.0f, 1, 16.0f, 18.0f, 18.0f},
      {"训练假人训练假人", {104.0f, 40.0f}, 18.0f, 1, 16.0f, 16.0f, 16.7f},
      // Two lines on the tall card keep it at full size, a word to a line.
      {"Crossbow Knight", {152.0f, 80.0f}, 30.0f, 2, 30.0f, 30.0f, 30.0f},
      // A word longer than the box stays at the minimum.
      {"Crossbowknightly", {152.0f, 80.0f}, 30.0f, 2, 30.0f, 30.0f, 30.0f},
      {"", {104.0f, 40.0f}, 18.0f, 1, 16.0f, 18.0f, 18.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const float size = FittingFontSize(c.text, c.box, c.preferred, c.lines, c.minimum);
    EXPECT_GE(size, c.least);
    EXPECT_LE(size, c.most);
  }
}

}  // namespace
