/*
 * Turns changes in the ChessCtr on the same object into a drop and a glow. Each update() compares
 * the state and power last seen with the current ones, starts the drop_ and glow_ clocks where
 * they differ, and advances them. show() then sets the pose from those clocks and the rest values
 * taken in start(), so offsets do not build up from frame to frame.
 */
#include "scenes/main/piece_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "scenes/settle.h"

namespace Ormund::main_scene {

namespace {
// The glow starts as the piece lands, so its own skill seems to act on landing.
constexpr float kLanding = 0.4f * PieceMotion::kDropSeconds;
}  // namespace

void PieceMotion::start() {
  if (!measured_) {
    measured_ = true;
    if (model) {
      rest_ = model->localPosition();
      size_ = model->localScale();
    }
    if (ring) {
      ringColor_ = ring->color();
      ringSize_ = ring->transform().localScale();
    }
    if (aura) {
      auraColor_ = aura->color();
      auraSize_ = aura->transform().localScale();
    }
  }
  // A piece made on the board (a skill's twin) drops onto it too.
  state_ = ChessState::None;
  drop_ = -1.0f;
  glowing_ = false;
  if (const auto* chess = getComponent<ChessCtr>()) power_ = chess->Hp;
  show();
}

void PieceMotion::glowIn(float delay) {
  // A glow still waiting or under 0.3 s old is kept, so a skill piece whose power also changes as
  // it drops glows once; a later call starts it over.
  if (glowing_ && glow_ < 0.5f * kGlowSeconds) return;
  glowing_ = true;
  glow_ = -delay;
}

void PieceMotion::update() {
  const auto* chess = getComponent<ChessCtr>();
  if (!chess) return;
  const bool onBoard = chess->chessState == ChessState::OnTheChessboard;
  // start() leaves state_ at None, so a piece already on the board counts as newly set down at its
  // first update.
  if (onBoard && state_ != ChessState::OnTheChessboard) {
    drop_ = 0.0f;
    if (chess->skillType != SkillType::None) glowIn(kLanding);
  }
  // Power changed by a skill while on the board; a piece still falling glows as it lands.
  if (onBoard && chess->Hp != power_) glowIn(drop_ >= 0.0f ? std::max(0.0f, kLanding - drop_) : 0.0f);
  state_ = chess->chessState;
  power_ = chess->Hp;

  const float dt = engine::Time::deltaTime();
  if (drop_ >= 0.0f) {
    drop_ += dt;
    if (drop_ > kDropSeconds) drop_ = -1.0f;
  }
  if (glowing_) {
    glow_ += dt;
    glowing_ = glow_ <= kGlowSeconds;
  }
  show();
}

void PieceMotion::show() {
  if (model) {
    const Settle settle = drop_ >= 0.0f ? SettleAt(drop_, kDropSeconds, dropHeight, 0.25f) : Settle{};
    model->setLocalPosition(rest_ + glm::vec3(0.0f, settle.lift, 0.0f));
    model->setLocalScale(size_ * settle.scale);
  }
  const bool glowing = glowing_ && glow_ >= 0.0f;
  const float k = glowing ? std::clamp(glow_ / kGlowSeconds, 0.0f, 1.0f) : 1.0f;
  // Halfway through, k is 0.5 and the fade 0.25; with no glow k is 1, which brings both alphas to
  // zero.
  const float fade = (1.0f - k) * (1.0f - k);
  if (ring) {
    ring->gameObject().setActive(glowing);
    const float grow = 0.6f + 0.9f * std::sqrt(k);
    ring->transform().setLocalScale(ringSize_ * glm::vec3(grow, 1.0f, grow));
    ring->setColor({glm::vec3(ringColor_), ringColor_.a * fade});
  }
  if (aura) {
    aura->gameObject().setActive(glowing);
    // The sine is zero at both ends, so the aura reaches 1.5 times its size midway and returns.
    aura->transform().setLocalScale(auraSize_ * (1.0f + 0.5f * std::sin(3.14159265f * k)));
    aura->setColor({glm::vec3(auraColor_), auraColor_.a * fade});
  }
}

}  // namespace Ormund::main_scene
