#include "engine/core/step_clock.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr double kStep = 1.0 / 60.0;

// Steps over `frames` frames of `seconds` each.
long stepsOver(double seconds, long frames) {
  engine::StepClock clock(kStep);
  long steps = 0;
  for (long i = 0; i < frames; ++i) steps += clock.advance(seconds);
  return steps;
}

TEST(StepClock, FramesOfAnyRateAddUpToTheSameSteps) {
  struct Case {
    double frame;
    long frames, steps;
  } cases[] = {
      {1.0 / 60.0, 216000, 216000},  // an hour, not a step lost to rounding
      {1.0 / 30.0, 1800, 3600},
      {1.0 / 144.0, 14400, 6000},
      {1.0 / 59.94, 3000, 3000},     // a display a little slower than 60 Hz steps every frame
      {0.016666, 100000, 100000},    // a --fixed-dt written to five places
      {1.0 / 45.0, 4500, 6000},
  };
  for (const Case& c : cases) EXPECT_EQ(stepsOver(c.frame, c.frames), c.steps) << "frames of " << c.frame << " s";
}

TEST(StepClock, AShortFrameOwesItsTimeToTheNext) {
  engine::StepClock clock(kStep);
  EXPECT_EQ(clock.advance(0.01), 0);
  EXPECT_EQ(clock.advance(0.01), 1);
  EXPECT_EQ(clock.advance(0.0), 0);
  EXPECT_EQ(clock.advance(-1.0), 0);
  EXPECT_EQ(clock.advance(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(clock.advance(0.02), 1);  // the 0.0033 s left over and 0.02 make 1.4 steps
  clock.reset();
  EXPECT_EQ(clock.advance(0.01), 0);
}

}  // namespace
