/*
 * Flies a shot toward the current position of its target, applies the damage on arrival and then
 * destroys itself. Setup must come before the first update, because a shot without a target is
 * removed there.
 */
#include "auto_battler/units/projectile.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "auto_battler/units/health_and_mana.h"

namespace Ormund {

namespace {
constexpr float kDefaultSpeed = 25.0f;
constexpr float kHitDistance = 0.02f;
}  // namespace

void Projectile::awake() {
  // Zero counts as unset, so a speed chosen before awake is kept.
  if (_projectileSpeed == 0.0f) _projectileSpeed = kDefaultSpeed;
}

void Projectile::Setup(engine::Ref<engine::Transform> targetTransform, engine::Ref<HealthAndMana> targetHealthScript,
                       float damage) {
  _targetTransform = targetTransform;
  _targetHealthScript = targetHealthScript;
  _damage = damage;
  _isReady = true;
}

void Projectile::update() {
  // Tested before readiness, so this also removes a shot that was never set up.
  if (!_targetTransform) {
    engine::destroy(gameObject());
    return;
  }
  if (!_isReady) return;
  const glm::vec3 goal = _targetTransform->position();
  engine::Transform& self = transform();
  const glm::vec3 toGoal = goal - self.position();
  const float length = glm::length(toGoal);
  const float step = _projectileSpeed * engine::Time::deltaTime();
  // Capped at the goal so that a fast shot cannot fly past it and miss the distance check.
  self.setPosition(length <= step ? goal : self.position() + toGoal * (step / length));
  if (glm::distance(self.position(), goal) <= kHitDistance) DealDamageAndDestruct();
}

void Projectile::DealDamageAndDestruct() {
  // The target's health component must still exist here; only its transform was checked in update.
  _targetHealthScript->TakeDamage(_damage);
  engine::destroy(gameObject());
}

}  // namespace Ormund
