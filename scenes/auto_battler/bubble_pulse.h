#pragma once
// Swells an interface part once and lets it settle back, so a bubble that just
// lit catches the eye. It ends at the part's own size and switches itself off.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Ormund::battle_scene {

class BubblePulse : public engine::Component {
  ENGINE_COMPONENT(BubblePulse)
 public:
  static constexpr float kSeconds = 0.45f;
  static constexpr float kSwell = 0.7f;  // extra size at the peak

  // Starts again from the top when already pulsing, keeping the rest size.
  void pulse();
  bool pulsing() const { return elapsed_ >= 0.0f; }

  void update() override;
  void onDisable() override;

 private:
  void settle();

  glm::vec3 rest_{1.0f};
  float elapsed_ = -1.0f;  // < 0 when still
};

}  // namespace Ormund::battle_scene
