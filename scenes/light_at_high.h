#pragma once
// Keeps a light on only while the picture is drawn at the high level: a
// software renderer at the low level pays for each point light at every
// corner of what it reaches, a GPU lighting each pixel hardly notices one.
#include "engine/core/component.h"
#include "engine/render/visuals.h"

namespace Ormund {

class LightAtHigh : public engine::Component {
  ENGINE_COMPONENT(LightAtHigh)
 public:
  engine::Ref<engine::Light> light;

  void update() override;
  // The level may be changed in the settings while the game is paused behind them.
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(light); }
};

}  // namespace Ormund
