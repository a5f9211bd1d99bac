#pragma once
// Makes a candle's light breathe with the parameters of its LightFlickering:
// a slow sway and a fast flutter around the light's base intensity; the
// flame stretches and its glow swells with it.
#include "services/effects/particles.h"
#include "engine/render/visuals.h"

namespace Ormund::main_scene {

class CandleFlame : public engine::Component {
  ENGINE_COMPONENT(CandleFlame)
 public:
  engine::Ref<engine::Light> light;
  engine::Ref<LightFlickering> flicker;
  engine::Ref<engine::Transform> flame;
  engine::Ref<engine::Transform> glow;
  float phase = 0.0f;

  void awake() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(light)(flicker)(flame)(glow); }

 private:
  float base_ = 1.0f;
  glm::vec3 size_{1.0f};
  glm::vec3 glowSize_{1.0f};
};

}  // namespace Ormund::main_scene
