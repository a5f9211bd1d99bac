/*
 * Picks the single phase in which a press acts, for mouse or touch.
 */
#include "engine/core/press_acts.h"

namespace engine {

bool pressActs(const PointerEvent& event, PressPhase phase) {
  if (!event.touch) return phase == PressPhase::Down;
  return phase == PressPhase::Up && event.releasedOver && event.heldSeconds < kTouchHoldSeconds;
}

}  // namespace engine
