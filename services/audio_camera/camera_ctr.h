#pragma once
// Puts the camera at its start position and shakes the camera rig.
// Every shake acts on the transform of the object carrying CameraCtr (not on
// Camera): vibrato 10, randomness 90, no snapping, fading out, so the rig
// ends where it started.
#include <vector>

#include <glm/glm.hpp>

#include "services/singleton/singleton.h"
#include "engine/core/transform.h"

namespace Ormund {

class CameraCtr : public Singleton<CameraCtr> {
  ENGINE_COMPONENT(CameraCtr)
 public:
  std::vector<engine::Ref<engine::Transform>> position;  // not used by any operation
  glm::vec3 CarmeraPosition{0.0f};  // the camera's start position, world space
  engine::Ref<engine::Transform> Camera;  // the camera init places

  // Sets the world position of Camera to CarmeraPosition.
  void init();
  // Position shake 0.1 s, strength 0.1. No caller.
  void shark();
  // Position shake 0.6 s, strength 0.6: the enemy's blow.
  void BigShark();
  // Position shake 4 s, strength 1: victory.
  void LongShark();
  // No effect: game over.
  void PlayDied();

  void visitRefs(engine::RefVisitor& v) override { v(position)(Camera); }

 private:
  void Shake(float duration, float strength);
};

}  // namespace Ormund
