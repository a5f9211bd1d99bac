#pragma once
// A candle standing on a table: its wax, a flame that lights what is near and
// breathes with it (a slow sway and a fast flutter around the light's base
// intensity, the parameters of its LightFlickering), and a soft glow round
// the flame so that a candle reads as lit even when it is small on screen.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/visuals.h"
#include "services/effects/particles.h"

namespace Ormund {

class CandleFlame : public engine::Component {
  ENGINE_COMPONENT(CandleFlame)
 public:
  engine::Ref<engine::Light> light;  // none for a flame that only shows
  engine::Ref<LightFlickering> flicker;
  engine::Ref<engine::Transform> flame;
  engine::Ref<engine::Transform> glow;
  float phase = 0.0f;
  bool stillAtLow = false;  // burns steady at the low level: see DrawnAtHigh

  void awake() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(light)(flicker)(flame)(glow); }

 private:
  float base_ = 1.0f;
  glm::vec3 size_{1.0f};
  glm::vec3 glowSize_{1.0f};
};

struct CandleLook {
  float size = 1.0f;  // 1: 0.6 units of wax
  float intensity = 1.5f;
  float range = 9.0f;  // world units, whatever the size; 0 for a flame that lights nothing
  bool lightsAtHighOnly = false;  // and flickers at high only; see LightAtHigh
};

// `phase` sets the candle's flicker apart from the others'.
engine::GameObject& BuildCandle(const std::string& name, engine::Transform* parent, glm::vec3 at, float phase,
                                CandleLook look = {});

}  // namespace Ormund
