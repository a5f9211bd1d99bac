#pragma once
// When a press on a piece should act. A mouse acts as the button goes down,
// having shown the description on hover. A finger has no hover: its press
// shows the description, and it acts as it lifts, unless it rested there
// (the player was reading) or slid off.
#include "engine/core/component.h"

namespace engine {

inline constexpr float kTouchHoldSeconds = 0.35f;

enum class PressPhase { Down, Up };

bool pressActs(const PointerEvent& event, PressPhase phase);

}  // namespace engine
