/*
 * Holds a loop to a chosen rate by sleeping until each frame's planned time.
 */
#include "engine/platform/frame_pacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(double rate) { setRate(rate); }

void FramePacer::setRate(double rate) {
  period_ = rate > 0.0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate))
                       : Clock::duration(0);
  next_ = {};
}

void FramePacer::wait() {
  if (!paces()) return;
  Clock::time_point now = Clock::now();
  if (now < next_) {
    std::this_thread::sleep_until(next_);
    // Adding to the planned time, not the waking time, keeps late wake-ups from piling up; a late
    // frame restarts the plan from now.
    next_ += period_;
  } else {
    next_ = now + period_;
  }
}

}  // namespace engine
