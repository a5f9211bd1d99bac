#include "engine/platform/work_ahead.h"

#include <chrono>
#include <system_error>

namespace engine {

WorkAhead::WorkAhead(const std::function<void()>& work) {
  if (!kRuns || !work) return;
  try {
    done_ = std::async(std::launch::async, work);
  } catch (const std::system_error&) {
    // No thread to be had: the work is only early, not needed.
  }
}

WorkAhead::~WorkAhead() { wait(); }

void WorkAhead::wait() {
  if (done_.valid()) done_.wait();
}

bool WorkAhead::finished() const {
  return !done_.valid() || done_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
