#pragma once
// When the player gains power, spirit tokens fly from the piece just placed
// to the power number.
#include "services/effects/bullet_mgr.h"
#include "engine/core/component.h"

namespace Ormund::main_scene {

class SpiritFlight : public engine::Component {
  ENGINE_COMPONENT(SpiritFlight)
 public:
  void Fly();
};

}  // namespace Ormund::main_scene
