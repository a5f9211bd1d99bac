#pragma once
// A run's chart drawn in code into a sprite: series over equal steps (lines
// with a soft fill, or bars), level lines across (a goal), drops at a step (a
// toll taken) and a strip of coloured cells along the foot (rounds won and
// lost). Values map onto the picture by the ranges given; the texts around a
// chart are the interface's, placed with `xAt` and `yAt`.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/resources.h"

namespace Ormund::charts {

struct Range {
  float low = 0.0f, high = 1.0f;
  // 0 at `low`, 1 at `high`.
  float along(float value) const { return high > low ? (value - low) / (high - low) : 0.5f; }
};

struct Series {
  enum class Style { Line, Bars };
  std::vector<float> values;  // one per step
  // Where a line goes on from after a drop at that step (a toll taken); empty: from the value.
  std::vector<float> after;
  glm::vec4 colour{1.0f};
  Style style = Style::Line;
  Range range;
  bool fill = false;  // a faint area under a line
};

struct Level {
  float value = 0.0f;  // on the chart's range
  glm::vec4 colour{1.0f};
  bool dashed = true;
};

// A fall at one step, from one value to another, on the chart's range.
struct Drop {
  float step = 0.0f;
  float from = 0.0f, to = 0.0f;
  glm::vec4 colour{1.0f};
};

struct Picture {
  glm::ivec2 pixels{600, 200};
  int steps = 1;  // how many steps the x axis holds
  Range range;    // for levels and drops, and the grid
  std::vector<Series> series;
  std::vector<Level> levels;
  std::vector<Drop> drops;
  std::vector<glm::vec4> strip;  // one cell a step, along the foot; empty: none
  float stripShare = 0.12f;      // of the height, when there is a strip
  glm::vec4 grid{1.0f, 1.0f, 1.0f, 0.08f};

  // Where step `i` and a value on `r` fall, 0..1 across and up the picture.
  float xAt(float step) const;
  float yAt(float value, const Range& r) const;
  float yAt(float value) const { return yAt(value, range); }
};

engine::SpritePtr Draw(const Picture& picture);

}  // namespace Ormund::charts
