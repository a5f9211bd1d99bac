#pragma once
// Controls and shop cards the player cannot pay for look dimmed; pressing one
// still says why it is refused.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace Ormund::battle_scene {

class AffordabilityLook : public engine::Component {
  ENGINE_COMPONENT(AffordabilityLook)
 public:
  engine::Ref<engine::Button> reroll, buyExperience;
  int experienceCost = 5;

  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(reroll)(buyExperience); }
  static bool looksAffordable(const engine::Button& button);
};

}  // namespace Ormund::battle_scene
