#pragma once
// Writes the synergy's name on its widget once the widget has been set up.
#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace Ormund::battle_scene {

class SynergyLabel : public engine::Component {
  ENGINE_COMPONENT(SynergyLabel)
 public:
  engine::Ref<engine::Text> label;
  void start() override;
  void visitRefs(engine::RefVisitor& v) override { v(label); }
};

}  // namespace Ormund::battle_scene
