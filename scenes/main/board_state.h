#pragma once
// Publishes the board game's state for automation's `state` command.
#include "engine/automation/state_source.h"
#include "engine/core/component.h"

namespace Ormund::main_scene {

class BoardState : public engine::Component, public engine::StateSource {
  ENGINE_COMPONENT(BoardState)
 public:
  void writeState(nlohmann::json& state) const override;
};

}  // namespace Ormund::main_scene
