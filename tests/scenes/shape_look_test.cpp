// A card's name is set as large as its box allows, on the lines it is given.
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
    float least, most;
  };
  const Case cases[] = {
      {"Grunt", {104.0f, 40.0f}, 18.0f, 1, 18.0f, 18.0f},
      // Kept to one line on the wide card: smaller, not broken in two.
      {"Crossbow Knight", {104.0f, 40.0f}, 18.0f, 1, 12.0f, 12.7f},
      // Two lines on the tall card keep it at full size, a word to a line.
      {"Crossbow Knight", {152.0f, 80.0f}, 30.0f, 2, 30.0f, 30.0f},
      {"Berserker", {152.0f, 80.0f}, 30.0f, 2, 30.0f, 30.0f},
      // A word longer than the box shrinks even with lines to spare.
      {"Crossbowknightly", {152.0f, 80.0f}, 30.0f, 2, 16.0f, 17.3f},
      {"", {104.0f, 40.0f}, 18.0f, 1, 18.0f, 18.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const float size = FittingFontSize(c.text, c.box, c.preferred, c.lines);
    EXPECT_GE(size, c.least);
    EXPECT_LE(size, c.most);
  }
}

}  // namespace
