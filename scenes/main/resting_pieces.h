#pragma once
// Pieces resting in the box follow its slots when a new shape of screen moves
// them, so that none is left beside its hollow after a phone turns.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Ormund::main_scene {

class RestingPieces : public engine::Component {
  ENGINE_COMPONENT(RestingPieces)
 public:
  // Each slot's place on each shape of screen, by ScreenShape.
  std::array<std::vector<glm::vec3>, 3> slots;

  void update() override;
  bool onlyLooks() const override { return true; }
  bool updatesWhilePaused() const override { return true; }

 private:
  int shape_ = -1;
};

}  // namespace Ormund::main_scene
