#pragma once
// Rocks its object slowly to and fro about its own x axis from where it was
// made (a banner's cloth, a hanging sign), in game time, at the high level.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Ormund {

class Sway : public engine::Component {
  ENGINE_COMPONENT(Sway)
 public:
  float degrees = 2.0f;
  float period = 4.0f;  // seconds
  float phase = 0.0f;   // radians

  void awake() override;
  void update() override;
  bool onlyLooks() const override { return true; }

 private:
  glm::vec3 rest_{0.0f};
};

}  // namespace Ormund
