/*
 * Rewinds the animator to the start of its default state each update, except at high.
 */
#include "scenes/start/idle_at_high.h"

#include "scenes/light_at_high.h"

namespace Ormund {

void IdleAtHigh::update() {
  if (!animator || DrawnAtHigh() || animator->currentState() != animator->defaultState) return;
  if (animator->normalizedTime() > 0.0f) animator->play(animator->defaultState, -1, 0.0f);
}

}  // namespace Ormund
