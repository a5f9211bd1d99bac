/*
 * Declares the component that gives synergy assets their effects. On awake, one initialiser per
 * asset passes three member operations to the private binder, which wraps them as closures and
 * stores them in the asset. The assets have to be set before awake, because the setters store the
 * pointer without binding anything.
 */
#pragma once
// The effect of every synergy tier, bound into the synergy assets' buff slots
// when the component is created.
#include "services/singleton/singleton.h"
#include "auto_battler/synergy/synergy.h"

namespace Ormund {

class SynergyBuffsAndDebuffs : public Singleton<SynergyBuffsAndDebuffs> {
  ENGINE_COMPONENT(SynergyBuffsAndDebuffs)
 public:
  void awake() override;
  virtual void Empty(const PawnList& pawns);
  virtual void InitializeWarriorSynergy();
  virtual void WARRIOR_BUFF_1(const PawnList& pawns);
  virtual void WARRIOR_BUFF_2(const PawnList& pawns);
  virtual void InitializeOrcSynergy();
  virtual void ORC_BUFF_1(const PawnList& pawns);
  virtual void InitializeKnightSynergy();
  virtual void KNIGHT_BUFF_1(const PawnList& pawns);
  virtual void KNIGHT_BUFF_2(const PawnList& pawns);
  virtual void KNIGHT_BUFF_3(const PawnList& pawns);
  virtual void InitializeHumanSynergy();
  virtual void HUMAN_BUFF_1(const PawnList& pawns);
  virtual void HUMAN_BUFF_2(const PawnList& pawns);
  virtual void HUMAN_BUFF_3(const PawnList& pawns);

  const SynergyPtr& WarriorSynergy() const { return _warriorSynergy; }
  // Replaces the pointer only; a new asset gets its buffs when InitializeWarriorSynergy runs
  // again.
  void SetWarriorSynergy(SynergyPtr s) { _warriorSynergy = std::move(s); }
  const SynergyPtr& OrcSynergy() const { return _orcSynergy; }
  void SetOrcSynergy(SynergyPtr s) { _orcSynergy = std::move(s); }
  const SynergyPtr& KnightSynergy() const { return _knightSynergy; }
  void SetKnightSynergy(SynergyPtr s) { _knightSynergy = std::move(s); }
  const SynergyPtr& HumanSynergy() const { return _humanSynergy; }
  void SetHumanSynergy(SynergyPtr s) { _humanSynergy = std::move(s); }

 private:
  using Operation = void (SynergyBuffsAndDebuffs::*)(const PawnList&);
  // Binds three operations into an asset's slots, or logs the missing asset.
  void bind(const SynergyPtr& synergy, const char* field, Operation one, Operation two, Operation three);
  // Turns one operation into a callable slot that refers back to this component.
  Synergy::Buff bound(Operation operation);

  // Shared with whoever else holds the asset, so the slots filled here are seen through those
  // pointers too.
  SynergyPtr _warriorSynergy;
  SynergyPtr _orcSynergy;
  SynergyPtr _knightSynergy;
  SynergyPtr _humanSynergy;
};

}  // namespace Ormund
