#include "scenes/auto_battler/unit_figure.h"

#include <algorithm>
#include <cmath>

#include "auto_battler/units/status.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Ormund::battle_scene {

namespace {
constexpr float kSwingSeconds = 0.32f;
constexpr float kFlashSeconds = 0.14f;
constexpr glm::vec4 kFlashColor{1.0f, 0.96f, 0.85f, 1.0f};
constexpr float kLitRingGrowth = 1.18f;
constexpr float kLitRingWhite = 0.55f;
}  // namespace

void UnitFigure::start() {
  for (engine::MeshRenderer* renderer : gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
    renderers_.emplace_back(*renderer);
    colors_.push_back(renderer->color());
  }
  if (body) rest_ = body->localPosition();
  if (ring) ringScale_ = ring->transform().localScale();
  // Team parts go back to the army colour after a flash, not to the template's.
  team_ = -1;
}

void UnitFigure::onEnable() {
  lastPosition_ = transform().position();
  swing_ = -1.0f;
  flash_ = 0.0f;
  phase_ = std::fmod(lastPosition_.x * 0.37f + lastPosition_.z * 0.61f, 6.2832f);
  if (!colors_.empty()) setFlash(0.0f);
}

void UnitFigure::applyTeam(bool player) {
  team_ = player ? 1 : 0;
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    for (const auto& part : teamParts)
      if (part == renderers_[i]) colors_[i] = player ? kPlayerColor : kEnemyColor;
  }
  setFlash(0.0f);
}

void UnitFigure::attack() { swing_ = 0.0f; }

void UnitFigure::hit() { flash_ = kFlashSeconds; }

void UnitFigure::highlight(bool on) {
  // Before its start the figure has not read its parts: it is asked again next frame.
  if (on == highlighted_ || renderers_.empty()) return;
  highlighted_ = on;
  if (ring) ring->transform().setLocalScale(on ? ringScale_ * glm::vec3(kLitRingGrowth, 1.0f, kLitRingGrowth) : ringScale_);
  setFlash(flash_ / kFlashSeconds);
}

void UnitFigure::setFlash(float amount) {
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    if (!renderers_[i]) continue;
    glm::vec4 color = colors_[i];
    if (highlighted_ && renderers_[i] == ring) color = glm::mix(color, glm::vec4(1.0f), kLitRingWhite);
    renderers_[i]->setColor(glm::mix(color, kFlashColor, amount));
  }
}

void UnitFigure::update() {
  const auto* status = getComponent<Status>();
  if (status && team_ != int(status->IsPlayer())) applyTeam(status->IsPlayer());
  const float dt = engine::Time::deltaTime();
  const glm::vec3 position = transform().position();
  const float speed = dt > 0.0f ? glm::length(position - lastPosition_) / dt : 0.0f;
  lastPosition_ = position;
  walk_ = glm::mix(walk_, std::clamp(speed / 6.0f, 0.0f, 1.0f), std::min(1.0f, dt * 10.0f));
  stride_ += dt * (4.0f + 8.0f * walk_);
  phase_ += dt * 2.2f;

  if (body) {
    const float bob = 0.06f * std::sin(phase_) * (1.0f - walk_) + 0.25f * std::fabs(std::sin(stride_)) * walk_;
    float lean = 8.0f * walk_;
    float recoil = 0.0f;
    if (flash_ > 0.0f) recoil = -10.0f * (flash_ / kFlashSeconds);
    float lunge = 0.0f;
    if (swing_ >= 0.0f) lunge = 0.5f * std::sin(3.14159f * std::min(swing_ / kSwingSeconds, 1.0f));
    body->setLocalPosition(rest_ + glm::vec3(0.0f, bob, lunge));
    body->setLocalEulerAngles({lean + recoil + 12.0f * lunge, 0.0f, 2.0f * std::sin(phase_ * 0.5f) * (1.0f - walk_)});
  }
  if (arm) {
    float angle = 10.0f * std::sin(stride_) * walk_;
    if (swing_ >= 0.0f) {
      const float t = swing_ / kSwingSeconds;
      // Wind up fast, strike, then settle back.
      angle = t < 0.3f ? -swingDegrees * (t / 0.3f) : -swingDegrees + 1.4f * swingDegrees * std::min(1.0f, (t - 0.3f) / 0.25f);
      if (t > 0.55f) angle = 0.4f * swingDegrees * (1.0f - (t - 0.55f) / 0.45f);
      swing_ += dt;
      if (swing_ > kSwingSeconds) swing_ = -1.0f;
    }
    arm->setLocalEulerAngles({angle, 0.0f, 0.0f});
  }
  if (flash_ > 0.0f) {
    flash_ = std::max(0.0f, flash_ - dt);
    setFlash(flash_ / kFlashSeconds);
  }
}

}  // namespace Ormund::battle_scene
