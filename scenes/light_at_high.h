#pragma once
// What the high level can afford and the low one cannot. A software renderer
// at the low level pays for each point light at every corner of what it
// reaches, a GPU lighting each pixel hardly notices one; and motion that only
// looks alive (a banner's stir, a flame's flutter, a figure's breath) keeps a
// picture that is waiting for the player from ever settling, so that it is
// drawn again and again for nothing.
#include "engine/core/component.h"
#include "engine/render/visuals.h"

namespace Ormund {

// The picture is drawn at the high level (false with no renderer).
bool DrawnAtHigh();

// Keeps a light on only while the picture is drawn at the high level.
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
