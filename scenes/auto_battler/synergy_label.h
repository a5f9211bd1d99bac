#pragma once
// Writes the synergy's name on its widget once the widget has been set up,
// larger on a tall phone, where the canvas is drawn smaller.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace Ormund::battle_scene {

class SynergyLabel : public engine::Component {
  ENGINE_COMPONENT(SynergyLabel)
 public:
  engine::Ref<engine::Text> label;
  float tallFontSize = 0.0f;
  glm::vec2 tallPosition{0.0f}, tallSize{0.0f};
  void start() override;
  void update() override;
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(label); }

 private:
  float wideFontSize_ = 0.0f;
  glm::vec2 widePosition_{0.0f}, wideSize_{0.0f};
};

}  // namespace Ormund::battle_scene
