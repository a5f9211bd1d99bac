#include "scenes/sway.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "scenes/light_at_high.h"

namespace Ormund {

void Sway::awake() { rest_ = transform().localEulerAngles(); }

void Sway::update() {
  const float t = static_cast<float>(engine::Time::time());
  // At the low level it hangs still: see DrawnAtHigh.
  const float angle = DrawnAtHigh() ? degrees * std::sin(6.2831853f * t / period + phase) : 0.0f;
  transform().setLocalEulerAngles(rest_ + glm::vec3(angle, 0.0f, 0.0f));
}

}  // namespace Ormund
