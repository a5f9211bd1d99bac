#pragma once
// What the auto-battler's camera frames: the board and the bench, above the
// shop while it is open; the fight runs with the shop closed.
#include "engine/core/component.h"
#include "scenes/camera_framing.h"

namespace Ormund::battle_scene {

class BattleFocus : public engine::Component {
  ENGINE_COMPONENT(BattleFocus)
 public:
  enum Focus : unsigned { kShopping = 1, kPlacing = 2, kFight = 4 };
  engine::Ref<CameraFraming> framing;

  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(framing); }
};

}  // namespace Ormund::battle_scene
