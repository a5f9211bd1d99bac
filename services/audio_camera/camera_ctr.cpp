/*
 * Places the camera on request and offers ready-made shakes, whose methods differ only in the
 * duration and strength they pass to Shake.
 */
#include "services/audio_camera/camera_ctr.h"

#include "engine/tween/tweens.h"

namespace Ormund {

void CameraCtr::init() { Camera->setPosition(CarmeraPosition); }

void CameraCtr::Shake(float duration, float strength) {
  engine::ShakeOptions options;
  options.duration = duration;
  // The one strength fills all three axes, so the rig shakes in depth as much as sideways.
  options.strength = glm::vec3(strength);
  options.vibrato = 10;
  options.randomness = 90.0f;
  options.snapping = false;
  options.fadeOut = true;
  engine::Tweens::current().shakePosition(transform(), options);
}

void CameraCtr::shark() { Shake(0.1f, 0.1f); }
void CameraCtr::BigShark() { Shake(0.6f, 0.6f); }
void CameraCtr::LongShark() { Shake(4.0f, 1.0f); }
void CameraCtr::PlayDied() {}

}  // namespace Ormund
