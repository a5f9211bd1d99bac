#pragma once
// Shows a refused action ("Not enough gold!") on screen for a moment.
#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace Ormund::battle_scene {

class NoticeLine : public engine::Component {
  ENGINE_COMPONENT(NoticeLine)
 public:
  engine::Ref<engine::Text> text;
  float showFor = 2.5f;

  void awake() override;
  void onDestroy() override;
  void update() override;
  void visitRefs(engine::RefVisitor& v) override { v(text); }

 private:
  float left_ = 0.0f;
  int listener_ = 0;
};

}  // namespace Ormund::battle_scene
