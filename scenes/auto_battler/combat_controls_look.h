#pragma once
// What the controls can do in a fight: the start control is out of use and
// says a fight is on; buying, rerolling and buying experience go on as ever.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Ormund::battle_scene {

class CombatControlsLook : public engine::Component {
  ENGINE_COMPONENT(CombatControlsLook)
 public:
  engine::Ref<engine::Button> start;
  engine::Ref<engine::Text> startLabel;
  std::string readyText = "Start Round";
  std::string fightingText = "Fighting…";
  glm::vec4 idleLabelTint{0.6f, 0.6f, 0.6f, 1.0f};

  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(start)(startLabel); }
};

}  // namespace Ormund::battle_scene
