/*
 * Holds a unit's attack state and the references to its sibling components, behind virtual methods
 * that a subclass can replace. The two methods returning a Routine divide the work between the
 * repeating cycle and the delay up to the attack point. Stopping is a separate entry point because
 * other components need it: HealthAndMana::Death calls StopAutoAttack before it deactivates the
 * unit.
 */
#pragma once
// Runs a unit's attack cycle once its target is in range: every attack time a
// cycle re-checks the range and faces the target; the hit or projectile leaves
// one attack point after the cycle began.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Ormund {

// Forward declarations are enough while the header holds these types only through Ref; code that
// dereferences one includes its full header.
class Targeting;
class Pawn;
class Movement;
class Status;
class HealthAndMana;

class AutoAttack : public engine::Component {
  ENGINE_COMPONENT(AutoAttack)
 public:
  void awake() override;
  void update() override;
  virtual void BeginAutoAttack();
  virtual void StopAutoAttack();
  virtual engine::Routine AutoAttackTimer();
  virtual engine::Routine LaunchAttackTimer();
  virtual void LaunchAttack();
  virtual float CalculateDamage();

  // Passes all seven Ref members to the visitor; a Ref added to the class has to be added here for
  // the visitor to see it.
  void visitRefs(engine::RefVisitor& v) override {
    v(_projectileSpawnTransform)(_targetingScript)(_pawnScript)(_movementScript)(_anim)(_statusScript)(
        _healthAndManaScript);
  }

  bool usingAnimations = false;

  bool UsingAnimations() const { return usingAnimations; }
  const std::string& AttackTriggerString() const { return _attackTriggerString; }
  void SetAttackTriggerString(std::string name) { _attackTriggerString = std::move(name); }
  bool Attacking() const { return _attacking; }
  bool ReadyToAttack() const { return _readyToAttack; }
  // Lets code outside the class change readiness, so the flag is not governed by the attack
  // routines alone.
  void SetReadyToAttack(bool ready) { _readyToAttack = ready; }
  const engine::Ref<engine::Transform>& ProjectileSpawnTransform() const { return _projectileSpawnTransform; }
  void SetProjectileSpawnTransform(engine::Ref<engine::Transform> t) { _projectileSpawnTransform = t; }
  const engine::Ref<Targeting>& TargetingScript() const { return _targetingScript; }
  const engine::Ref<Pawn>& PawnScript() const { return _pawnScript; }
  const engine::Ref<Movement>& MovementScript() const { return _movementScript; }
  const engine::Ref<engine::Animator>& Anim() const { return _anim; }
  const engine::Ref<Status>& StatusScript() const { return _statusScript; }
  const engine::Ref<HealthAndMana>& HealthAndManaScript() const { return _healthAndManaScript; }

 private:
  std::string _attackTriggerString = "Attack 1";
  // Both flags start false: a new unit is neither attacking nor ready to attack.
  bool _attacking = false;
  bool _readyToAttack = false;
  engine::Ref<engine::Transform> _projectileSpawnTransform;
  engine::Ref<Targeting> _targetingScript;
  engine::Ref<Pawn> _pawnScript;
  engine::Ref<Movement> _movementScript;
  engine::Ref<engine::Animator> _anim;
  engine::Ref<Status> _statusScript;
  engine::Ref<HealthAndMana> _healthAndManaScript;
};

}  // namespace Ormund
