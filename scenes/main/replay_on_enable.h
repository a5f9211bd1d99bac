#pragma once
// A pooled effect is reactivated rather than made anew: restart its particles
// every time it comes back.
#include "engine/render/particle_system.h"

namespace Ormund::main_scene {

class ReplayOnEnable : public engine::Component {
  ENGINE_COMPONENT(ReplayOnEnable)
 public:
  void onEnable() override {
    if (auto* particles = getComponent<engine::ParticleSystem>()) {
      particles->stop();
      particles->play();
    }
  }
};

}  // namespace Ormund::main_scene
