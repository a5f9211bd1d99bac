#pragma once
// A faded band costs a texture read at every pixel it covers, which a software
// renderer at the low level pays for dearly: there the band is drawn as a few
// plain steps instead, and its faintest end not at all.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class FadeAtHigh : public engine::Component {
  ENGINE_COMPONENT(FadeAtHigh)
 public:
  engine::Ref<engine::Image> fade;
  std::vector<engine::Ref<engine::Image>> steps;

  void update() override;
  // The level may be changed in the settings while the game is paused behind them.
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(fade)(steps); }
};

}  // namespace Ormund
