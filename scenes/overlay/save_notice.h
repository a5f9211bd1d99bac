#pragma once
// Tells the player, once each time saving starts to fail, that progress is
// not being kept and why. The notice stays a few seconds, or until saving
// works again, and lets every press through to the game.
#include "scenes/overlay/timed_notice.h"

namespace Ormund {

class SaveNotice : public TimedNotice {
  ENGINE_COMPONENT(SaveNotice)
 public:
  static constexpr float kShownSeconds = 8.0f;

  void update() override;
};

}  // namespace Ormund
