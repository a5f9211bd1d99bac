#pragma once
// What is left of a unit that died. The unit leaves the board at once (the
// game needs its tile and its place in the army), so a copy of its figure,
// standing as it stood, topples over backwards where it was; when it strikes
// the board it bursts and sinks away.
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Ormund::battle_scene {

class FallenFigure : public engine::Component {
  ENGINE_COMPONENT(FallenFigure)
 public:
  static constexpr float kFallSeconds = 0.42f;
  static constexpr float kSinkSeconds = 0.2f;

  // Copies the figure of `unit` into the scene; `landed` is told where it
  // struck the board.
  static FallenFigure& Leave(engine::GameObject& unit, std::function<void(glm::vec3)> landed);

  std::function<void(glm::vec3)> landed;

  void update() override;

 private:
  float clock_ = 0.0f;
  bool struck_ = false;
  glm::vec3 from_{0.0f};
  glm::quat facing_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Ormund::battle_scene
