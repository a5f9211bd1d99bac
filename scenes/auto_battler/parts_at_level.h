#pragma once
// Keeps the parts of the place a software renderer cannot afford to only the
// high level, and the plainer stand-ins drawn in their stead to the low one.
// The level may change in the settings while the game is paused behind them.
// The low level may also clear the room to another colour.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace Ormund::battle_scene {

class PartsAtLevel : public engine::Component {
  ENGINE_COMPONENT(PartsAtLevel)
 public:
  std::vector<engine::Ref<engine::GameObject>> highOnly;
  std::vector<engine::Ref<engine::GameObject>> lowOnly;
  engine::Ref<engine::Camera> camera;
  glm::vec4 highClear{0.0f};
  glm::vec4 lowClear{0.0f};

  void update() override;
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override {
    for (auto& part : highOnly) v(part);
    for (auto& part : lowOnly) v(part);
    v(camera);
  }

 private:
  int shownHigh_ = -1;  // not yet shown either way
};

}  // namespace Ormund::battle_scene
