#pragma once
// The monster's idle sway only looks alive: at the low level it stands still
// at the start of its idle loop while it waits, so that the picture settles.
// Its actions still play in full.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace Ormund {

class IdleAtHigh : public engine::Component {
  ENGINE_COMPONENT(IdleAtHigh)
 public:
  engine::Ref<engine::Animator> animator;

  void update() override;
  void visitRefs(engine::RefVisitor& v) override { v(animator); }
};

}  // namespace Ormund
