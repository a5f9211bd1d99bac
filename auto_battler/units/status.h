/*
 * Keeps three flags and a gold value beside references to the unit's other components and the army
 * manager. BeginCombat and EndCombat bracket a fight, ResetPawnAfterCombat brings the unit back
 * afterwards, and SelfDestruct removes it for good. The accessors lead from here to the other
 * components.
 */
#pragma once
// A unit's combat state and the entry point through which the round flow,
// the armies, the bench and selling act on the whole unit.
#include <cstdint>

#include "engine/core/component.h"

namespace Ormund {

class Targeting;
class Movement;
class HomeBase;
class HealthAndMana;
class ArmyManager;

class Status : public engine::Component {
  ENGINE_COMPONENT(Status)
 public:
  void awake() override;
  virtual void BeginCombat();
  virtual void EndCombat();
  virtual void ResetPawnAfterCombat();
  virtual void SelfDestruct();

  // Lists every Ref field of this class; a new one has to be added here too, or the visitor will
  // not see it.
  void visitRefs(engine::RefVisitor& v) override {
    v(_targetingScript)(_movementScript)(_homeBaseScript)(_healthAndManaScript)(_armyManagerScript);
  }

  bool IsDead() const { return _isDead; }
  void SetIsDead(bool dead) { _isDead = dead; }
  bool IsPlayer() const { return _isPlayer; }
  void SetIsPlayer(bool player) { _isPlayer = player; }
  bool InCombat() const { return _inCombat; }
  std::int32_t GoldWorth() const { return _goldWorth; }
  void SetGoldWorth(std::int32_t worth) { _goldWorth = worth; }
  const engine::Ref<Targeting>& TargetingScript() const { return _targetingScript; }
  const engine::Ref<Movement>& MovementScript() const { return _movementScript; }
  const engine::Ref<HomeBase>& HomeBaseScript() const { return _homeBaseScript; }
  const engine::Ref<HealthAndMana>& HealthAndManaScript() const { return _healthAndManaScript; }
  const engine::Ref<ArmyManager>& ArmyManagerScript() const { return _armyManagerScript; }

 private:
  // ResetPawnAfterCombat clears this flag but leaves _inCombat alone, which is EndCombat's job.
  bool _isDead = false;
  bool _isPlayer = false;
  bool _inCombat = false;
  // Not touched by awake, so a worth set earlier survives it.
  std::int32_t _goldWorth = 0;
  engine::Ref<Targeting> _targetingScript;
  engine::Ref<Movement> _movementScript;
  engine::Ref<HomeBase> _homeBaseScript;
  engine::Ref<HealthAndMana> _healthAndManaScript;
  engine::Ref<ArmyManager> _armyManagerScript;
};

}  // namespace Ormund
