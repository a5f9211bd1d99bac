#include "scenes/settle.h"

#include <algorithm>
#include <cmath>

namespace Ormund {

Settle SettleAt(float t, float seconds, float height, float squash) {
  constexpr float kFall = 0.4f;  // of the time, falling
  const float f = std::clamp(t / seconds, 0.0f, 1.0f);
  Settle settle;
  if (f < kFall) {
    const float k = f / kFall;
    settle.lift = height * (1.0f - k * k);
    return settle;
  }
  // Squashed on landing, then a little taller than at rest before it settles.
  const float h = (f - kFall) / (1.0f - kFall);
  const float give = std::sin(2.0f * 3.14159265f * h) * (1.0f - h);
  settle.scale = {1.0f + 0.5f * squash * give, 1.0f - squash * give, 1.0f + 0.5f * squash * give};
  return settle;
}

}  // namespace Ormund
