#pragma once
// Tells the player, once each time saving starts to fail, that progress is
// not being kept and why. The notice stays a few seconds, or until saving
// works again, and lets every press through to the game.
#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class SaveNotice : public engine::Component {
  ENGINE_COMPONENT(SaveNotice)
 public:
  static constexpr float kShownSeconds = 8.0f;

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> text;

  void awake() override;
  void update() override;
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(panel)(text); }

 private:
  float shownFor_ = 0.0f;
};

}  // namespace Ormund
