/*
 * Turns a run's story into a `Picture` with its `Labels` and hands both to a `ChartView`. The
 * values are gathered first, together with their extremes, and `RoundedUp` then widens the
 * extremes to round figures that serve both as the scale and as its labels. An empty story still
 * gets one step, so the axis is never without length.
 */
#include "scenes/charts/run_charts.h"

#include <algorithm>

namespace Ormund::charts {

// Tries 1, 2, 5, 10, 20, 50 and so on until one reaches `value`: 37 gives 50, 50 stays 50, and
// zero or less gives 1. The products are `long long` and the result is capped, so that it fits an
// `int`.
int RoundedUp(int value) {
  long long step = 1;
  for (;;) {
    for (int m : {1, 2, 5})
      if (step * m >= value) return int(std::min<long long>(step * m, 1 << 30));
    step *= 10;
  }
}

void ShowBoardStory(ChartView& view, const services::BoardStory& story) {
  Picture p;
  Series power;
  power.colour = kPowerColour;
  power.fill = true;
  for (int v : story.power) power.values.push_back(float(v));
  // Starts as a copy, so that a year without a toll goes on from its own value.
  power.after = power.values;
  // Starting from zero and the goal keeps both on the scale, however low the power stays.
  int lowest = 0, highest = story.goal;
  for (int v : story.power) highest = std::max(highest, v);
  for (const auto& toll : story.tolls) {
    // Years count from 1. Year 0 wraps round to a huge index, so the test below skips it along
    // with years past the last recorded power.
    const std::size_t at = std::size_t(toll.year - 1);
    if (at >= power.values.size()) continue;
    const float before = power.values[at];
    power.after[at] = before - float(toll.amount);
    lowest = std::min(lowest, int(power.after[at]));
    p.drops.push_back({float(at), before, power.after[at], kTollColour});
  }
  p.steps = std::max<int>(int(power.values.size()), 1);
  // The low end is rounded away from zero: a lowest of -30 and a highest of 130 give a range of
  // -50 to 200.
  p.range = {float(lowest < 0 ? -RoundedUp(-lowest) : 0), float(RoundedUp(highest))};
  power.range = p.range;
  p.series.push_back(std::move(power));
  p.levels.push_back({float(story.goal), kGoalColour, true});
  Labels labels;
  labels.leftHigh = std::to_string(int(p.range.high));
  labels.leftLow = std::to_string(int(p.range.low));
  labels.rightHigh = std::to_string(story.goal);
  labels.rightHighAt = float(story.goal);
  labels.first = "1";
  labels.last = std::to_string(p.steps);
  view.show(p, labels);
}

void ShowBattleStory(ChartView& view, const services::BattleStory& story) {
  using Result = services::BattleStory::Result;
  Picture p;
  p.steps = std::max<int>(int(story.rounds.size()), 1);
  Series gold;
  gold.style = Series::Style::Bars;
  gold.colour = glm::vec4(glm::vec3(kGoldColour), 0.85f);
  int most = 0;
  for (const auto& round : story.rounds) {
    gold.values.push_back(float(round.gold));
    most = std::max(most, round.gold);
    p.strip.push_back(round.result == Result::Won ? kWonColour : round.result == Result::Lost ? kLostColour : kDrawColour);
  }
  // A run without gold still gets a range of 0 to 1, as `RoundedUp` returns at least 1.
  gold.range = {0.0f, float(RoundedUp(most))};
  p.range = gold.range;
  p.series.push_back(std::move(gold));
  Labels labels;
  labels.leftHigh = std::to_string(int(p.range.high));
  labels.leftLow = "0";
  // Only here is there a second series, which is what makes `ChartView::show` use a right scale.
  // Otherwise the right labels stay empty.
  if (story.way == services::BattleWay::Ladder) {
    Series health;
    health.colour = kHealthColour;
    for (const auto& round : story.rounds) health.values.push_back(float(round.health));
    health.range = {0.0f, float(std::max(story.startingHealth, 1))};
    labels.rightHigh = std::to_string(story.startingHealth);
    labels.rightLow = "0";
    p.series.push_back(std::move(health));
  }
  labels.first = "1";
  labels.last = std::to_string(p.steps);
  view.show(p, labels);
}

}  // namespace Ormund::charts
