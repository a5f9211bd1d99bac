#include "engine/core/step_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kSnap = 0.02;  // of a step
}

int StepClock::advance(double seconds) {
  if (!(seconds > 0.0)) return 0;
  const double whole = std::round(seconds / step_);
  if (whole >= 1.0 && std::abs(seconds - whole * step_) < kSnap * step_) seconds = whole * step_;
  owed_ += seconds;
  // The slack keeps a sum of exact steps from falling a rounding error short.
  const double due = std::floor(owed_ / step_ + 1e-9);
  owed_ = std::max(0.0, owed_ - due * step_);
  return static_cast<int>(due);
}

}  // namespace engine
