#pragma once
// Holds a loop to a steady rate: each wait returns at the next tick, or at
// once after a frame that ran late (which then starts the count afresh, so a
// slow frame is not followed by a burst of fast ones).
#include <chrono>

namespace engine {

class FramePacer {
 public:
  // Ticks a second; 0 or less never waits.
  explicit FramePacer(double rate = 0.0);
  void setRate(double rate);
  bool paces() const { return period_ > Clock::duration(0); }
  void wait();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_{0};
  Clock::time_point next_{};
};

}  // namespace engine
