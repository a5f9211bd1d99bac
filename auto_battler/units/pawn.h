/*
 * Offers the calculated numbers through getters, while the setters only store their value. After
 * changing the asset or a bonus, a caller therefore runs CalculateAllStats or the matching single
 * calculation. Other components read the results when they need them: HealthAndMana takes its
 * maxima and damage reduction from here, and Movement its speed.
 */
#pragma once
// A unit's stat sheet: the asset's numbers plus the bonuses it carries. Every
// bonus keeps its synergy share beside it so that the share can be taken off
// after a combat without touching the rest.
#include <cstdint>
#include <memory>

#include "auto_battler/pawn_stats.h"
#include "engine/core/component.h"

namespace Ormund {

class Pawn : public engine::Component {
  ENGINE_COMPONENT(Pawn)
 public:
  void awake() override;

  // Expects each total to contain its share already; a share that was never added to the total
  // would be taken off all the same.
  virtual void ClearSynergyBonuses();
  // Logs an error and leaves the numbers untouched when no stats asset is set. The single
  // calculations below have no such check and need the asset.
  virtual void CalculateAllStats();
  // Also refreshes attack speed and damage, so those need no separate call.
  virtual void CalculateDPS();
  virtual void CalculateAttackSpeed();
  virtual void CalculateDamage();
  virtual void CalculateAttackRange();
  virtual void CalculateManaPerAttack();
  virtual void CalculateMoveSpeed();
  virtual void CalculateHealth();
  virtual void CalculateMana();
  virtual void CalculatePhysicalReduction();

  const PawnStatsPtr& Stats() const { return _stats; }
  // Set the asset before awake, or call CalculateAllStats afterwards; the setter itself calculates
  // nothing.
  void SetStats(PawnStatsPtr stats) { _stats = std::move(stats); }
  std::int32_t MinAttackDmg() const { return _minAttackDmg; }
  std::int32_t MaxAttackDmg() const { return _maxAttackDmg; }
  float Dps() const { return _dps; }
  float AttackPoint() const { return _attackPoint; }
  float AttackBackswing() const { return _attackBackswing; }
  float AttacksPerSecond() const { return _attacksPerSecond; }
  // Seconds from one attack to the next, the reciprocal of AttacksPerSecond.
  float AttackTime() const { return _attackTime; }
  std::int32_t AttackRange() const { return _attackRange; }
  float ManaPerAttack() const { return _manaPerAttack; }
  std::int32_t MoveSpeed() const { return _moveSpeed; }
  // The maximum with the health bonus included; the current value lives in HealthAndMana.
  std::int32_t Health() const { return _health; }
  std::int32_t MaxHealth() const { return _maxHealth; }
  std::int32_t Mana() const { return _mana; }
  // The asset's armour without the bonus, which enters only PhysicalDmgReduction.
  std::int32_t Armor() const { return _armor; }
  // A percentage and not a fraction: 17 means that 17 percent of a hit is removed.
  float PhysicalDmgReduction() const { return _physicalDmgReduction; }

  float IncreasedAttackSpeed() const { return _increasedAttackSpeed; }
  // In percent on top of the normal 100, so 0 leaves the base attack time unchanged.
  void SetIncreasedAttackSpeed(float v) { _increasedAttackSpeed = v; }
  std::int32_t BonusArmor() const { return _bonusArmor; }
  void SetBonusArmor(std::int32_t v) { _bonusArmor = v; }
  std::int32_t BonusDamage() const { return _bonusDamage; }
  void SetBonusDamage(std::int32_t v) { _bonusDamage = v; }
  std::int32_t BonusHealth() const { return _bonusHealth; }
  void SetBonusHealth(std::int32_t v) { _bonusHealth = v; }
  float Synergy_IncreasedAttackSpeed() const { return _synergy_IncreasedAttackSpeed; }
  // Records the share without adding it to the total. To give 5 points, a caller raises the bonus
  // by 5 and sets the share to 5; the other three pairs work the same way.
  void SetSynergy_IncreasedAttackSpeed(float v) { _synergy_IncreasedAttackSpeed = v; }
  std::int32_t Synergy_BonusArmor() const { return _synergy_BonusArmor; }
  void SetSynergy_BonusArmor(std::int32_t v) { _synergy_BonusArmor = v; }
  std::int32_t Synergy_BonusDamage() const { return _synergy_BonusDamage; }
  void SetSynergy_BonusDamage(std::int32_t v) { _synergy_BonusDamage = v; }
  std::int32_t Synergy_BonusHealth() const { return _synergy_BonusHealth; }
  void SetSynergy_BonusHealth(std::int32_t v) { _synergy_BonusHealth = v; }

 private:
  // May be null, which CalculateAllStats checks for.
  PawnStatsPtr _stats;
  std::int32_t _minAttackDmg = 0;
  std::int32_t _maxAttackDmg = 0;
  float _dps = 0.0f;
  float _attackPoint = 0.0f;
  float _attackBackswing = 0.0f;
  float _attacksPerSecond = 0.0f;
  float _attackTime = 0.0f;
  std::int32_t _attackRange = 0;
  float _manaPerAttack = 0.0f;
  std::int32_t _moveSpeed = 0;
  std::int32_t _health = 0;
  std::int32_t _maxHealth = 0;
  std::int32_t _mana = 0;
  std::int32_t _armor = 0;
  float _physicalDmgReduction = 0.0f;
  // Totals from all sources; the synergy fields below record parts of these and are not added on
  // top.
  float _increasedAttackSpeed = 0.0f;
  std::int32_t _bonusArmor = 0;
  std::int32_t _bonusDamage = 0;
  std::int32_t _bonusHealth = 0;
  float _synergy_IncreasedAttackSpeed = 0.0f;
  std::int32_t _synergy_BonusArmor = 0;
  std::int32_t _synergy_BonusDamage = 0;
  std::int32_t _synergy_BonusHealth = 0;
};

}  // namespace Ormund
