#pragma once
// What the board game's camera frames: the board while the player places,
// the offer while they choose, the enemy while it takes its toll.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "scenes/camera_framing.h"

namespace Ormund::main_scene {

class TableFocus : public engine::Component {
  ENGINE_COMPONENT(TableFocus)
 public:
  enum Focus : unsigned { kBoard = 1, kOffer = 2, kEnemy = 4 };
  engine::Ref<CameraFraming> framing;
  engine::Ref<engine::GameObject> enemy;

  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(framing)(enemy); }
};

}  // namespace Ormund::main_scene
