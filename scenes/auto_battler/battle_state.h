#pragma once
// Publishes the auto-battler's state for the automation `state` command.
#include "engine/automation/state_source.h"
#include "engine/core/component.h"

namespace Ormund::battle_scene {

class BattleState : public engine::Component, public engine::StateSource {
  ENGINE_COMPONENT(BattleState)
 public:
  void writeState(nlohmann::json& state) const override;
};

}  // namespace Ormund::battle_scene
