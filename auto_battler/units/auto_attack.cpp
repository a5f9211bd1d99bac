/*
 * Runs a unit's attack cycle against the target its Targeting component holds. update waits until
 * the unit is ready and starts the cycle; from then on AutoAttackTimer restarts itself after every
 * AttackTime, and each round starts LaunchAttackTimer, which strikes or fires after AttackPoint.
 * _attacking keeps update from starting a second cycle, and StopAutoAttack ends the timers and
 * clears both flags.
 */
#include "auto_battler/units/auto_attack.h"

#include "auto_battler/battle_feedback.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/projectile.h"
#include "auto_battler/units/status.h"
#include "auto_battler/units/targeting.h"

namespace Ormund {

void AutoAttack::awake() {
  _targetingScript = getComponent<Targeting>();
  _pawnScript = getComponent<Pawn>();
  _movementScript = getComponent<Movement>();
  _statusScript = getComponent<Status>();
  _healthAndManaScript = getComponent<HealthAndMana>();
  if (usingAnimations) {
    _anim = getComponent<engine::Animator>();
    if (!_anim) engine::Log::error(gameObject().name() + " uses animations but has no animator attached.");
    if (_attackTriggerString.empty())
      engine::Log::warning(gameObject().name() +
                           " has no attack trigger name: set it or turn animations off for this unit.");
  }
}

void AutoAttack::update() {
  if (_statusScript->IsDead() || !_readyToAttack || _attacking) return;
  // A target that died or was destroyed will never get ready: look for another.
  if (!_targetingScript->Target() || _targetingScript->TargetStatus()->IsDead()) {
    StopAutoAttack();
    if (_statusScript->InCombat()) _targetingScript->SearchForNewTarget();
    return;
  }
  // A ready unit that outranges its target starts at once; otherwise it waits until the target is
  // ready too. Range 3 against 1 opens without waiting, while two units of range 1 hold until both
  // are ready.
  if (_targetingScript->TargetsPawnScript()->AttackRange() < _pawnScript->AttackRange() ||
      _targetingScript->TargetsAttackScript()->ReadyToAttack())
    BeginAutoAttack();
}

void AutoAttack::BeginAutoAttack() {
  _attacking = true;
  startRoutine(AutoAttackTimer());
}

void AutoAttack::StopAutoAttack() {
  _attacking = false;
  _readyToAttack = false;
  stopAllRoutines();
}

engine::Routine AutoAttack::AutoAttackTimer() {
  if (!_targetingScript->TargetIsInRange()) {
    StopAutoAttack();
    _targetingScript->SearchForNewTarget();
    co_return;
  }
  // Runs beside this routine, so with an AttackTime of 1 and an AttackPoint of 0.3 the launches
  // come at about 0.3, 1.3 and 2.3.
  startRoutine(LaunchAttackTimer());
  _movementScript->RotatePawn(_targetingScript->Target()->transform());
  if (usingAnimations) _anim->setTrigger(_attackTriggerString);
  BattleFeedback::Report(BattleCue::WindUp, &gameObject());
  co_await engine::wait(_pawnScript->AttackTime());
  // Starting the routine afresh repeats the range check before the next attack, while _attacking
  // stays set.
  startRoutine(AutoAttackTimer());
}

engine::Routine AutoAttack::LaunchAttackTimer() {
  co_await engine::wait(_pawnScript->AttackPoint());
  LaunchAttack();
}

void AutoAttack::LaunchAttack() {
  // A target destroyed with its army after the round takes no hit.
  if (const engine::Ref<engine::GameObject>& target = _targetingScript->Target()) {
    const engine::Ref<engine::GameObject>& projectilePrefab = _pawnScript->Stats()->projectilePrefab;
    if (projectilePrefab) {
      const glm::vec3 at = _projectileSpawnTransform ? _projectileSpawnTransform->position() : transform().position();
      engine::GameObject& shot = engine::instantiate(*projectilePrefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      BattleFeedback::Report(BattleCue::Shot, &gameObject());
      engine::Ref<Projectile>(shot.getComponent<Projectile>())
          ->Setup(target->transform(), _targetingScript->TargetHealthScript(), CalculateDamage());
    } else {
      BattleFeedback::Report(BattleCue::Swing, &gameObject());
      _targetingScript->TargetHealthScript()->TakeDamage(CalculateDamage());
    }
  }
  // Mana comes with the launch, not the hit, and also when the target is already gone.
  _healthAndManaScript->GainMana(_pawnScript->ManaPerAttack());
}

float AutoAttack::CalculateDamage() {
  // The upper bound is passed as the maximum plus 1: for 4 to 6, range gets 4 and 7. The bonus is
  // added to the roll, and a projectile carries the value rolled at its launch.
  return static_cast<float>(engine::Random::range(_pawnScript->MinAttackDmg(), _pawnScript->MaxAttackDmg() + 1) +
                            _pawnScript->BonusDamage());
}

}  // namespace Ormund
