/*
 * Derives a unit's combat numbers from its stats asset and the bonuses stored on it.
 * CalculateAllStats is the common path, run in awake and after synergy shares are removed. The
 * results are stored, so a changed bonus has no effect until the matching calculation runs again.
 */
#include "auto_battler/units/pawn.h"

#include "engine/platform/log.h"

namespace Ormund {

void Pawn::awake() { CalculateAllStats(); }

void Pawn::ClearSynergyBonuses() {
  // Each share is subtracted before it is zeroed: an armour bonus of 8 with a share of 5 becomes
  // 3. A second call then subtracts nothing.
  _increasedAttackSpeed -= _synergy_IncreasedAttackSpeed;
  _bonusArmor -= _synergy_BonusArmor;
  _bonusDamage -= _synergy_BonusDamage;
  _bonusHealth -= _synergy_BonusHealth;
  _synergy_IncreasedAttackSpeed = 0.0f;
  _synergy_BonusArmor = 0;
  _synergy_BonusDamage = 0;
  _synergy_BonusHealth = 0;
  CalculateAllStats();
}

void Pawn::CalculateAllStats() {
  if (!_stats) {
    engine::Log::error(gameObject().name() + " has no PawnStats set on its Pawn; its stats stay at 0.");
    return;
  }
  CalculateDPS();
  CalculateAttackRange();
  CalculateHealth();
  CalculateMana();
  CalculatePhysicalReduction();
  CalculateManaPerAttack();
  CalculateMoveSpeed();
}

void Pawn::CalculateDPS() {
  // Speed and damage come first because the product below reads their results.
  CalculateAttackSpeed();
  CalculateDamage();
  // Integer midpoint of the damage range: for 40 to 51 it is 51 - 11 / 2 = 46.
  _dps = _attacksPerSecond * static_cast<float>(_maxAttackDmg - (_maxAttackDmg - _minAttackDmg) / 2);
}

void Pawn::CalculateAttackSpeed() {
  // A bonus of 25 gives a factor of 1.25. A base time of 1.5 s then becomes 1.2 s between attacks,
  // and an attack point of 0.5 s becomes 0.4 s.
  const float factor = (_increasedAttackSpeed + 100.0f) * 0.01f;
  _attacksPerSecond = factor / _stats->baseAttackTime;
  _attackTime = 1.0f / _attacksPerSecond;
  _attackPoint = _stats->attackPoint / factor;
}

void Pawn::CalculateDamage() {
  _minAttackDmg = _stats->minAttackDamage;
  _maxAttackDmg = _stats->maxAttackDamage;
}

void Pawn::CalculateAttackRange() { _attackRange = _stats->attackRange; }
void Pawn::CalculateManaPerAttack() { _manaPerAttack = _stats->manaPerAttack; }
void Pawn::CalculateMoveSpeed() { _moveSpeed = _stats->moveSpeed; }
void Pawn::CalculateHealth() { _health = _stats->health + _bonusHealth; }
void Pawn::CalculateMana() { _mana = _stats->mana; }

void Pawn::CalculatePhysicalReduction() {
  _armor = _stats->armor;
  // Each point of armour, bonus included, is worth 1.7 percent: 10 plus 5 gives 25.5. _armor above
  // keeps the asset's value alone.
  _physicalDmgReduction = static_cast<float>(_stats->armor + _bonusArmor) * 1.7f;
}

}  // namespace Ormund
