#pragma once
// How a piece moves between the moves the game makes it: set on a cell it
// drops onto it and settles with a squash; when a skill acts (the placed
// piece's own, or another's that changes this one's power) a ring of its
// colour spreads from under it and an aura swells round it. Only the model
// and the glow move; the piece stays where the game puts it.
#include <glm/glm.hpp>

#include "board_game/chess.h"
#include "engine/core/component.h"
#include "engine/render/visuals.h"

namespace Ormund::main_scene {

class PieceMotion : public engine::Component {
  ENGINE_COMPONENT(PieceMotion)
 public:
  static constexpr float kDropSeconds = 0.36f;
  static constexpr float kGlowSeconds = 0.6f;

  engine::Ref<engine::Transform> model;
  engine::Ref<engine::MeshRenderer> ring;  // spreads over the cell
  engine::Ref<engine::MeshRenderer> aura;  // swells round the model
  float dropHeight = 0.6f;

  // Seconds into the drop and the glow showing, < 0 when none.
  float dropClock() const { return drop_; }
  float glowClock() const { return glowing_ ? glow_ : -1.0f; }

  void start() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(model)(ring)(aura); }

 private:
  void show();
  // A glow that begins `delay` seconds from now, unless one has just begun.
  void glowIn(float delay);

  bool measured_ = false;  // a copy of a piece keeps the rest sizes it was made with
  glm::vec3 rest_{0.0f};
  glm::vec3 size_{1.0f};
  glm::vec4 ringColor_{1.0f}, auraColor_{1.0f};
  glm::vec3 ringSize_{1.0f}, auraSize_{1.0f};
  ChessState state_ = ChessState::None;
  int power_ = 0;
  float drop_ = -1.0f;
  bool glowing_ = false;
  float glow_ = 0.0f;  // since the glow began; below 0 before it shows
};

}  // namespace Ormund::main_scene
