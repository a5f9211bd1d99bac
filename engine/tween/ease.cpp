/*
 * Evaluates easing curves in closed form; each runs from 0 at t = 0 to 1 at t = 1, up to rounding.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {

float applyEase(Ease ease, float t) {
  constexpr float kHalfPi = 1.57079632679f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(2.0f * kHalfPi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      // The halves meet at 0.5: 2 * 0.25 = 0.5, and -1 + (4 - 1) * 0.5 = 0.5.
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
  }
  return t;
}

}  // namespace engine
