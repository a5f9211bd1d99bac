/*
 * Holds two groups of references: the unit's own components, filled in awake, and the current
 * target's, replaced together whenever a search succeeds. Because the second group changes as one,
 * the cached status, health, movement and pawn belong to the same unit as Target. The accessors
 * hand out both groups as const references.
 */
#pragma once
// The unit's decision point in combat: find the nearest living enemy, then
// either step toward it or ready the attack. Searches run on events only.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Ormund {

class AutoAttack;
class Status;
class HealthAndMana;
class Movement;
class Pawn;
class ArmyManager;

class Targeting : public engine::Component {
  ENGINE_COMPONENT(Targeting)
 public:
  void awake() override;
  virtual void SearchForNewTarget();
  // Schedules the search through invoke under the name SearchForNewTarget; the callback makes a
  // virtual call, so an override is what runs.
  virtual void DelayedSearchForNewTarget(float timer);
  virtual void RangeCheck();
  virtual bool TargetIsInRange();

  // Has to name each Ref field below, the target's as well as the unit's own, so extend it with
  // every field added.
  void visitRefs(engine::RefVisitor& v) override {
    v(_target)(_previousTarget)(_targetsAttackScript)(_targetStatus)(_targetHealthScript)(_targetsMovementScript)(
        _targetsPawnScript)(_statusScript)(_armyManagerScript)(_movementScript)(_pawnScript)(_autoAttackScript);
  }

  const engine::Ref<engine::GameObject>& Target() const { return _target; }
  const engine::Ref<engine::GameObject>& PreviousTarget() const { return _previousTarget; }
  const engine::Ref<AutoAttack>& TargetsAttackScript() const { return _targetsAttackScript; }
  const engine::Ref<Status>& TargetStatus() const { return _targetStatus; }
  const engine::Ref<HealthAndMana>& TargetHealthScript() const { return _targetHealthScript; }
  const engine::Ref<Movement>& TargetsMovementScript() const { return _targetsMovementScript; }
  const engine::Ref<Pawn>& TargetsPawnScript() const { return _targetsPawnScript; }
  const engine::Ref<Status>& StatusScript() const { return _statusScript; }
  const engine::Ref<ArmyManager>& ArmyManagerScript() const { return _armyManagerScript; }
  const engine::Ref<Movement>& MovementScript() const { return _movementScript; }
  const engine::Ref<Pawn>& PawnScript() const { return _pawnScript; }
  const engine::Ref<AutoAttack>& AutoAttackScript() const { return _autoAttackScript; }

 private:
  // Empty until the first successful search, and not cleared by a later one that finds nobody.
  engine::Ref<engine::GameObject> _target;
  // The target held before the last successful search; if that search found the same unit again,
  // it equals _target.
  engine::Ref<engine::GameObject> _previousTarget;
  engine::Ref<AutoAttack> _targetsAttackScript;
  engine::Ref<Status> _targetStatus;
  engine::Ref<HealthAndMana> _targetHealthScript;
  engine::Ref<Movement> _targetsMovementScript;
  engine::Ref<Pawn> _targetsPawnScript;
  engine::Ref<Status> _statusScript;
  engine::Ref<ArmyManager> _armyManagerScript;
  engine::Ref<Movement> _movementScript;
  engine::Ref<Pawn> _pawnScript;
  engine::Ref<AutoAttack> _autoAttackScript;
};

}  // namespace Ormund
