/*
 * Picks the unit's opponent and turns the choice into an action. A search asks the army manager
 * for a target on the opposing side, caches that target's components and ends in a range check,
 * which either requests one step or readies the auto attack. A delayed search takes the same path
 * later.
 */
#include "auto_battler/units/targeting.h"

#include <cmath>

#include "auto_battler/scene_lookup.h"
#include "auto_battler/army_manager.h"
#include "engine/platform/log.h"
#include "auto_battler/units/component_lookup.h"
#include "auto_battler/units/auto_attack.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"

namespace Ormund {

void Targeting::awake() {
  _statusScript = getComponent<Status>();
  if (!_statusScript) engine::Log::error(gameObject().name() + " pawn does not have a status script attached");
  TakeSiblingComponent(*this, _movementScript, "Movement");
  TakeSiblingComponent(*this, _pawnScript, "Pawn");
  TakeSiblingComponent(*this, _autoAttackScript, "AutoAttack");
  _armyManagerScript = TakeSingleton<ArmyManager>();
}

void Targeting::SearchForNewTarget() {
  const glm::vec3 position = transform().position();
  engine::Ref<engine::GameObject> found = _statusScript->IsPlayer() ? _armyManagerScript->SearchForEnemyTarget(position)
                                                                    : _armyManagerScript->SearchForPlayerTarget(position);
  // With nobody found, the old target and its cached components stay as they were and no range
  // check runs.
  if (!found) return;
  _previousTarget = _target;
  _target = found;
  _targetsAttackScript = found->getComponent<AutoAttack>();
  _targetStatus = found->getComponent<Status>();
  _targetHealthScript = found->getComponent<HealthAndMana>();
  _targetsMovementScript = found->getComponent<Movement>();
  _targetsPawnScript = found->getComponent<Pawn>();
  RangeCheck();
}

void Targeting::DelayedSearchForNewTarget(float timer) {
  invoke("SearchForNewTarget", timer, [this] { SearchForNewTarget(); });
}

void Targeting::RangeCheck() {
  if (!TargetIsInRange())
    _movementScript->MoveOneTileToTarget();
  else
    _autoAttackScript->SetReadyToAttack(true);
}

// The range is a square measured per axis, so diagonals cost nothing extra: with range 3, an
// offset of (3, -2) is in range and (4, 0) is not. A missing or dead target counts as out of
// range.
bool Targeting::TargetIsInRange() {
  if (!_target || _targetStatus->IsDead()) return false;
  const float range = static_cast<float>(_pawnScript->AttackRange());
  const glm::vec2 apart = _targetsMovementScript->GridPosition() - _movementScript->GridPosition();
  return std::fabs(apart.x) <= range && std::fabs(apart.y) <= range;
}

}  // namespace Ormund
