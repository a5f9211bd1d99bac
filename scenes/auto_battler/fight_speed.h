#pragma once
// Plays fights at the player's fight speed; everything else, the round's
// result included, keeps its pace.
#include "engine/core/component.h"

namespace Ormund::battle_scene {

class FightSpeed : public engine::Component {
  ENGINE_COMPONENT(FightSpeed)
 public:
  void update() override;
  void onDisable() override;
};

}  // namespace Ormund::battle_scene
