#pragma once
// The camera's start position and the shakes that make the enemy's blow and a
// victory felt. A shake moves the rig that carries CameraCtr, never Camera
// itself, and fades out, so the view framed for the screen is back the moment
// it ends.
#include <vector>

#include <glm/glm.hpp>

#include "services/singleton/singleton.h"
#include "engine/core/transform.h"

namespace Ormund {

class CameraCtr : public Singleton<CameraCtr> {
  ENGINE_COMPONENT(CameraCtr)
 public:
  std::vector<engine::Ref<engine::Transform>> position;  // authored with the rig; no operation reads it
  glm::vec3 CarmeraPosition{0.0f};  // world space
  engine::Ref<engine::Transform> Camera;

  // Every run starts from the same view.
  void init();
  // A light tap, for scenes to wire to their own events.
  void shark();
  // The enemy's blow: short and hard, so the toll is felt.
  void BigShark();
  // Victory: long, so the moment lasts.
  void LongShark();
  // Game over leaves the camera still: the panel says it.
  void PlayDied();

  void visitRefs(engine::RefVisitor& v) override { v(position)(Camera); }

 private:
  void Shake(float duration, float strength);
};

}  // namespace Ormund
