#pragma once
// Flies a shot's model along a path of its own over the straight one the game
// moves the shot on: the game aims at the target's feet, the model at its
// chest, arcing a little on the way, pointing where it goes and, for a thrown
// axe, tumbling end over end. Only the model moves; the shot stays where the
// game puts it.
#include "engine/core/component.h"

namespace Ormund::battle_scene {

class ShotLook : public engine::Component {
  ENGINE_COMPONENT(ShotLook)
 public:
  engine::Ref<engine::Transform> model;
  float arc = 0.1f;    // the arc's height, as a share of the distance flown
  float spin = 0.0f;   // degrees a second, end over end

  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(model); }

 private:
  bool started_ = false;
  float lift_ = 0.0f;      // how far above the target's feet the shot left
  float distance_ = 0.0f;  // from where it left to the target
  float turned_ = 0.0f;
};

}  // namespace Ormund::battle_scene
