#include "scenes/sway.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Ormund {

void Sway::awake() { rest_ = transform().localEulerAngles(); }

void Sway::update() {
  const float t = static_cast<float>(engine::Time::time());
  const float angle = degrees * std::sin(6.2831853f * t / period + phase);
  transform().setLocalEulerAngles(rest_ + glm::vec3(angle, 0.0f, 0.0f));
}

}  // namespace Ormund
