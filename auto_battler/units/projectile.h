#pragma once
// A homing shot: follows its target's transform and deals its damage on
// arrival. It removes itself, harmlessly, when the target is gone.
#include "engine/core/component.h"

namespace Ormund {

class HealthAndMana;

class Projectile : public engine::Component {
  ENGINE_COMPONENT(Projectile)
 public:
  void awake() override;
  virtual void Setup(engine::Ref<engine::Transform> targetTransform, engine::Ref<HealthAndMana> targetHealthScript,
                     float damage);
  void update() override;
  virtual void DealDamageAndDestruct();

  void visitRefs(engine::RefVisitor& v) override { v(_targetTransform)(_targetHealthScript); }

  bool IsReady() const { return _isReady; }
  const engine::Ref<engine::Transform>& TargetTransform() const { return _targetTransform; }
  const engine::Ref<HealthAndMana>& TargetHealthScript() const { return _targetHealthScript; }
  float Damage() const { return _damage; }
  float ProjectileSpeed() const { return _projectileSpeed; }
  void SetProjectileSpeed(float speed) { _projectileSpeed = speed; }

 private:
  bool _isReady = false;
  engine::Ref<engine::Transform> _targetTransform;
  engine::Ref<HealthAndMana> _targetHealthScript;
  float _damage = 0.0f;
  float _projectileSpeed = 0.0f;
};

}  // namespace Ormund
