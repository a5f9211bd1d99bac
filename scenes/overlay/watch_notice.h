#pragma once
// While a saved run is being watched, says so as it begins and again at every
// press that would have made a move: the game is the record's until it ends,
// and then the watcher's. The notice lets every press through.
#include <cstdint>

#include "scenes/overlay/timed_notice.h"

namespace Ormund {

class WatchNotice : public TimedNotice {
  ENGINE_COMPONENT(WatchNotice)
 public:
  static constexpr float kShownSeconds = 5.0f;

  void update() override;
  bool onlyLooks() const override { return true; }

 private:
  bool told_ = false;
  std::uint64_t refusedSeen_ = 0;
};

}  // namespace Ormund
