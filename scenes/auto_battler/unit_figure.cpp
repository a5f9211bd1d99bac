/*
 * Animates a figure with clocks: an event such as a hit sets its clock to zero, update advances
 * the clocks, and pose adds the motions still running to the breath and the walk. A clock below
 * zero is idle. Start records each renderer with its resting colour at the same index, and every
 * repaint begins from those stored colours, so flashes and ring light never build up. The body is
 * likewise set from its recorded rest position and scale each time.
 */
#include "scenes/auto_battler/unit_figure.h"

#include <algorithm>
#include <cmath>

#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "scenes/light_at_high.h"

namespace Ormund::battle_scene {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kFlashSeconds = 0.14f;
constexpr glm::vec4 kFlashColor{1.0f, 0.96f, 0.85f, 1.0f};
// A flash whitens a figure most of the way, not to a flat white.
constexpr float kFlashStrength = 0.75f;
constexpr float kLitRingGrowth = 1.18f;
constexpr float kLitRingWhite = 0.55f;
constexpr float kBreathsPerSecond = 0.38f;
// A walk this fast (world units a second) is a full stride.
constexpr float kStridingSpeed = 6.0f;

// Seconds into a motion that lasts `length`, advanced by `dt`; < 0 once over.
void advance(float& clock, float dt, float length) {
  // Idle clocks must not be advanced, or they would creep up to zero and start a motion by
  // themselves.
  if (clock < 0.0f) return;
  clock += dt;
  if (clock > length) clock = -1.0f;
}
}  // namespace

void UnitFigure::start() {
  for (engine::MeshRenderer* renderer : gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
    renderers_.emplace_back(*renderer);
    colors_.push_back(renderer->color());
  }
  if (body) {
    rest_ = body->localPosition();
    restScale_ = body->localScale();
  }
  if (ring) ringScale_ = ring->transform().localScale();
  // Team parts go back to the army colour after a flash, not to the template's.
  team_ = -1;
}

void UnitFigure::onEnable() {
  lastPosition_ = transform().position();
  // Drops whatever was running when the figure was last disabled, so it does not resume halfway
  // through a blow.
  attack_ = hit_ = flourish_ = drop_ = -1.0f;
  walk_ = 0.0f;
  // The phase comes from the position, so units on different tiles breathe out of step: at x 10, z
  // 0 it starts at 3.7 radians.
  breath_ = std::fmod(lastPosition_.x * 0.37f + lastPosition_.z * 0.61f, 2.0f * kPi);
  // Enabling can come before start, when there are no colours to restore yet.
  if (!colors_.empty()) setFlash(0.0f);
}

// Changes the stored colours rather than the renderers, so later repaints return to the army's
// colour; setFlash then shows it.
void UnitFigure::applyTeam(bool player) {
  team_ = player ? 1 : 0;
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    for (const auto& part : teamParts)
      if (part == renderers_[i]) colors_[i] = player ? kPlayerColor : kEnemyColor;
  }
  setFlash(0.0f);
}

// Timing is read afresh for each attack, so a changed attack speed takes effect at the next blow.
// A call during an attack restarts it.
void UnitFigure::windUp() {
  const auto* pawn = getComponent<Pawn>();
  point_ = pawn ? pawn->AttackPoint() : 0.3f;
  follow_ = pawn ? FollowFor(point_, pawn->AttackTime()) : kFollowSeconds;
  attack_ = 0.0f;
}

void UnitFigure::hit() {
  hit_ = 0.0f;
  if (!colors_.empty()) setFlash(1.0f);
}

void UnitFigure::flourish() { flourish_ = 0.0f; }

void UnitFigure::drop() { drop_ = 0.0f; }

// The clock is stopped too, or the next update would bring the flash back.
void UnitFigure::settle() {
  hit_ = -1.0f;
  if (!colors_.empty()) setFlash(0.0f);
}

void UnitFigure::highlight(bool on) {
  // Before its start the figure has not read its parts: it is asked again next frame.
  if (on == highlighted_ || renderers_.empty()) return;
  highlighted_ = on;
  // Only x and z grow, so the ring widens without getting thicker.
  if (ring) ring->transform().setLocalScale(on ? ringScale_ * glm::vec3(kLitRingGrowth, 1.0f, kLitRingGrowth) : ringScale_);
  // Repaints at the flash's present strength, so pointing at a unit does not cut its flash short.
  setFlash(hit_ >= 0.0f ? std::max(0.0f, 1.0f - hit_ / kFlashSeconds) : 0.0f);
}

void UnitFigure::setFlash(float amount) {
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    if (!renderers_[i]) continue;
    glm::vec4 color = colors_[i];
    if (highlighted_ && renderers_[i] == ring) color = glm::mix(color, glm::vec4(1.0f), kLitRingWhite);
    renderers_[i]->setColor(glm::mix(color, kFlashColor, kFlashStrength * amount));
  }
}

void UnitFigure::update() {
  const auto* status = getComponent<Status>();
  // The initial -1 matches neither side, so the first update with a status applies the colours,
  // and a later change of side is picked up as well.
  if (status && team_ != int(status->IsPlayer())) applyTeam(status->IsPlayer());
  const float dt = engine::Time::deltaTime();
  // Stopped time would divide by zero below. The last position is left alone, so ground covered
  // meanwhile counts in the next running frame.
  if (dt <= 0.0f) return;
  const glm::vec3 position = transform().position();
  const float covered = glm::length(position - lastPosition_);
  lastPosition_ = position;
  // Steps follow the ground covered, so the feet never slide whatever the speed.
  walk_ = glm::mix(walk_, std::clamp(covered / dt / kStridingSpeed, 0.0f, 1.0f), std::min(1.0f, dt * 10.0f));
  // One step length advances the phase by half a turn, so 5 units of ground make a full cycle of
  // two steps.
  stride_ = std::fmod(stride_ + covered / kStepLength * kPi, 2.0f * kPi);
  breath_ = std::fmod(breath_ + dt * 2.0f * kPi * kBreathsPerSecond, 4.0f * kPi);

  // Tested before the clock moves, so the frame that crosses the end still repaints. From 0.13
  // with a dt of 0.02 the clock reaches 0.15, the strength clamps to 0 and the flash is cleared.
  const bool flashing = hit_ >= 0.0f && hit_ < kFlashSeconds;
  advance(attack_, dt, point_ + follow_);
  advance(hit_, dt, kHitSeconds);
  advance(flourish_, dt, kFlourishSeconds);
  advance(drop_, dt, kDropSeconds);
  if (flashing) setFlash(hit_ >= 0.0f ? std::max(0.0f, 1.0f - hit_ / kFlashSeconds) : 0.0f);
  pose();
}

void UnitFigure::pose() {
  const float still = 1.0f - walk_;
  // Breath only looks alive: at the high level only, see DrawnAtHigh.
  Pose sum = DrawnAtHigh() ? BreathPose(breath_) : Pose{};
  // Arm and roll motion from breathing fades out as the walk takes over.
  sum.arm *= still;
  sum.offArm *= still;
  sum.euler.z *= still;
  const float step = std::sin(stride_);
  const float swing = 14.0f * step * walk_;
  sum.arm += swing;
  sum.offArm -= swing;
  // The absolute value gives one bob per step, two in a full cycle.
  sum.offset.y += 0.3f * std::fabs(step) * walk_;
  sum.euler.x += 8.0f * walk_;

  // Offsets and angles add up and scales multiply, but a pose that holds the arms replaces their
  // angles, walk swing included. The order of the calls below therefore matters: the last such
  // pose wins.
  auto add = [&sum](const Pose& p) {
    sum.offset += p.offset;
    sum.euler += p.euler;
    sum.scale *= p.scale;
    if (p.armsHeld) {
      sum.arm = p.arm;
      sum.offArm = p.offArm;
      sum.armsHeld = true;
    }
  };
  if (attack_ >= 0.0f) add(AttackPose(style, attack_, point_, follow_));
  if (hit_ >= 0.0f) add(HitPose(hit_));
  if (flourish_ >= 0.0f) add(FlourishPose(flourish_));
  if (drop_ >= 0.0f) add(DropPose(drop_));

  if (body) {
    body->setLocalPosition(rest_ + sum.offset);
    body->setLocalEulerAngles(sum.euler);
    body->setLocalScale(restScale_ * sum.scale);
  }
  if (arm) arm->setLocalEulerAngles({sum.arm, 0.0f, 0.0f});
  if (offArm) offArm->setLocalEulerAngles({sum.offArm, 0.0f, 0.0f});
  // At full stride the legs swing 28 degrees either way, twice the arms' swing.
  const float legSwing = 28.0f * step * walk_;
  for (const auto& leg : legs)
    if (leg) leg->setLocalEulerAngles({legSwing, 0.0f, 0.0f});
  for (const auto& leg : otherLegs)
    if (leg) leg->setLocalEulerAngles({-legSwing, 0.0f, 0.0f});
}

}  // namespace Ormund::battle_scene
