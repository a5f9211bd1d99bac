/*
 * Drives the candle from engine time. awake records the resting intensity and scales, and update
 * recomputes from those rather than from the last frame, so the flicker cannot drift.
 */
#include "scenes/main/candle_flame.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Ormund::main_scene {

void CandleFlame::awake() {
  base_ = flicker->useCurrentLightIntensityInsteadOfBias ? light->intensity : flicker->bias;
  size_ = flame->localScale();
  glowSize_ = glow->localScale();
}

void CandleFlame::update() {
  constexpr float kTau = 6.2831853f;
  // Candles given different phases run out of step.
  float t = static_cast<float>(engine::Time::time()) + phase;
  float wave = flicker->flameAmplitude1 * std::sin(kTau * flicker->flameFrequency1 * t) +
               flicker->flameAmplitude2 * std::sin(kTau * flicker->flameFrequency2 * t);
  light->intensity = base_ * (1.0f + wave);
  // Only the height stretches. A wave of 0.05 gives 1.05 times the light, 1.2 times the flame
  // height and 1.1 times the glow.
  flame->setLocalScale({size_.x, size_.y * (1.0f + 4.0f * wave), size_.z});
  glow->setLocalScale(glowSize_ * (1.0f + 2.0f * wave));
}

}  // namespace Ormund::main_scene
