/*
 * Fills the buff slots of four synergy assets when the component awakes, and holds the tier
 * methods those slots call. No unit changes at that point; the grants happen later, when a slot is
 * called with a list of units. A tier method passes a fixed amount to a grant helper, which raises
 * a bonus on the pawn twice, once in the overall total and once in the synergy share, and then has
 * the pawn recompute. The amounts are increments, so tiers run on the same list add up.
 */
#include "auto_battler/synergy/synergy_buffs_and_debuffs.h"

#include <string>

#include "engine/platform/log.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/units/pawn.h"

namespace Ormund {

namespace {
// Adds a bonus to a unit's total and to its synergy share, then recomputes.
template <class Value>
void grant(const PawnList& pawns, Value amount, Value (Pawn::*total)() const, void (Pawn::*setTotal)(Value),
           Value (Pawn::*share)() const, void (Pawn::*setShare)(Value)) {
  for (const engine::Ref<engine::GameObject>& unit : pawns) {
    Pawn& pawn = UnitPart<Pawn>(unit);
    (pawn.*setTotal)((pawn.*total)() + amount);
    (pawn.*setShare)((pawn.*share)() + amount);
    // Runs after both setters, so the recompute sees the raised total and share together.
    pawn.CalculateAllStats();
  }
}

void grantArmor(const PawnList& pawns, std::int32_t amount) {
  grant(pawns, amount, &Pawn::BonusArmor, &Pawn::SetBonusArmor, &Pawn::Synergy_BonusArmor, &Pawn::SetSynergy_BonusArmor);
}
void grantAttackSpeed(const PawnList& pawns, float amount) {
  grant(pawns, amount, &Pawn::IncreasedAttackSpeed, &Pawn::SetIncreasedAttackSpeed, &Pawn::Synergy_IncreasedAttackSpeed,
        &Pawn::SetSynergy_IncreasedAttackSpeed);
}
void grantDamage(const PawnList& pawns, std::int32_t amount) {
  grant(pawns, amount, &Pawn::BonusDamage, &Pawn::SetBonusDamage, &Pawn::Synergy_BonusDamage,
        &Pawn::SetSynergy_BonusDamage);
}
void grantHealth(const PawnList& pawns, std::int32_t amount) {
  grant(pawns, amount, &Pawn::BonusHealth, &Pawn::SetBonusHealth, &Pawn::Synergy_BonusHealth,
        &Pawn::SetSynergy_BonusHealth);
}
}  // namespace

// The four initialisers are independent: one with a missing asset logs and returns, and the next
// still binds.
void SynergyBuffsAndDebuffs::awake() {
  InitializeWarriorSynergy();
  InitializeOrcSynergy();
  InitializeKnightSynergy();
  InitializeHumanSynergy();
}

// Wraps a member pointer in a closure of the type a slot stores. Calling through the pointer
// dispatches virtually, so a subclass that overrides a tier method changes the effect without
// binding again.
Synergy::Buff SynergyBuffsAndDebuffs::bound(Operation operation) {
  // Bound through the virtual slot, to this component by reference.
  return Synergy::Buff([self = engine::Ref<SynergyBuffsAndDebuffs>(this), operation](const PawnList& pawns) {
    ((*self).*operation)(pawns);
  });
}

void SynergyBuffsAndDebuffs::bind(const SynergyPtr& synergy, const char* field, Operation one, Operation two,
                                  Operation three) {
  if (!synergy) {
    engine::Log::error(std::string("No ") + field + " reference set on the SynergyBuffsAndDebuffs script located on " +
                       gameObject().name() + "; that synergy has no buffs.");
    return;
  }
  // Assignment replaces what the slot held, so binding the same asset again does not stack a
  // second copy of the effect.
  synergy->buff1 = bound(one);
  synergy->buff2 = bound(two);
  synergy->buff3 = bound(three);
}

// Fills the slots of tiers that have no effect. Such a slot still holds one operation, so its
// empty() is false; calling it logs a warning and leaves the units as they are.
void SynergyBuffsAndDebuffs::Empty(const PawnList&) {
  engine::Log::warning(
      "Called 'Empty' function in SynergyBuffsAndDebuffs script. Make sure your synergies are properlyinitialized and "
      "setup.");
}

void SynergyBuffsAndDebuffs::InitializeWarriorSynergy() {
  bind(_warriorSynergy, "WarriorSynergy", &SynergyBuffsAndDebuffs::WARRIOR_BUFF_1,
       &SynergyBuffsAndDebuffs::WARRIOR_BUFF_2, &SynergyBuffsAndDebuffs::Empty);
}
void SynergyBuffsAndDebuffs::WARRIOR_BUFF_1(const PawnList& pawns) { grantArmor(pawns, 10); }
// Adds to the first tier: a unit that receives both ends up with 10 + 10 = 20 more armor.
void SynergyBuffsAndDebuffs::WARRIOR_BUFF_2(const PawnList& pawns) { grantArmor(pawns, 10); }

void SynergyBuffsAndDebuffs::InitializeOrcSynergy() {
  bind(_orcSynergy, "OrcSynergy", &SynergyBuffsAndDebuffs::ORC_BUFF_1, &SynergyBuffsAndDebuffs::Empty,
       &SynergyBuffsAndDebuffs::Empty);
}
void SynergyBuffsAndDebuffs::ORC_BUFF_1(const PawnList& pawns) { grantAttackSpeed(pawns, 50.0f); }

void SynergyBuffsAndDebuffs::InitializeKnightSynergy() {
  bind(_knightSynergy, "KnightSynergy", &SynergyBuffsAndDebuffs::KNIGHT_BUFF_1, &SynergyBuffsAndDebuffs::KNIGHT_BUFF_2,
       &SynergyBuffsAndDebuffs::KNIGHT_BUFF_3);
}
void SynergyBuffsAndDebuffs::KNIGHT_BUFF_1(const PawnList& pawns) { grantDamage(pawns, 25); }
void SynergyBuffsAndDebuffs::KNIGHT_BUFF_2(const PawnList& pawns) { grantDamage(pawns, 25); }
// With the two tiers before it, this makes 25 + 25 + 50 = 100 bonus damage.
void SynergyBuffsAndDebuffs::KNIGHT_BUFF_3(const PawnList& pawns) { grantDamage(pawns, 50); }

void SynergyBuffsAndDebuffs::InitializeHumanSynergy() {
  bind(_humanSynergy, "HumanSynergy", &SynergyBuffsAndDebuffs::HUMAN_BUFF_1, &SynergyBuffsAndDebuffs::HUMAN_BUFF_2,
       &SynergyBuffsAndDebuffs::HUMAN_BUFF_3);
}
void SynergyBuffsAndDebuffs::HUMAN_BUFF_1(const PawnList& pawns) { grantHealth(pawns, 200); }
void SynergyBuffsAndDebuffs::HUMAN_BUFF_2(const PawnList& pawns) { grantHealth(pawns, 200); }
void SynergyBuffsAndDebuffs::HUMAN_BUFF_3(const PawnList& pawns) { grantHealth(pawns, 200); }

}  // namespace Ormund
