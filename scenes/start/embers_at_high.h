#pragma once
// Embers only look alive, and while they rise the picture never settles: at
// the low level the candles let none fly, so that a start screen left waiting
// is not drawn again and again for nothing.
#include "engine/core/component.h"
#include "engine/render/particle_system.h"

namespace Ormund {

class EmbersAtHigh : public engine::Component {
  ENGINE_COMPONENT(EmbersAtHigh)
 public:
  engine::Ref<engine::ParticleSystem> embers;

  void update() override;
  // The level may be changed in the settings while the game is paused behind them.
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(embers); }
};

}  // namespace Ormund
