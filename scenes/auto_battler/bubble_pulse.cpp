/*
 * Scales the part from elapsed_, which doubles as the state: pulse sets it to zero, and settle
 * restores the size and makes it negative.
 */
#include "scenes/auto_battler/bubble_pulse.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Ormund::battle_scene {

void BubblePulse::pulse() {
  // Taken only when still, because mid-pulse the current scale is already swollen.
  if (!pulsing()) rest_ = transform().localScale();
  elapsed_ = 0.0f;
  setEnabled(true);
}

void BubblePulse::update() {
  if (!pulsing()) return;
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ >= kSeconds) {
    settle();
    setEnabled(false);
    return;
  }
  // Half a sine wave: 1 at both ends and 1.7 halfway, at 0.225 seconds.
  const float swell = 1.0f + kSwell * std::sin(3.14159265f * elapsed_ / kSeconds);
  transform().setLocalScale(rest_ * swell);
}

// A widget hidden mid-pulse must not come back swollen.
void BubblePulse::onDisable() { settle(); }

void BubblePulse::settle() {
  if (!pulsing()) return;
  transform().setLocalScale(rest_);
  elapsed_ = -1.0f;
}

}  // namespace Ormund::battle_scene
