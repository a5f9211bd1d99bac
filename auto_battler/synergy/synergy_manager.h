#pragma once
// Synergy bookkeeping: owned and fielded unit names per synergy for the
// widgets, and the per-army recount that applies reached tiers at round start.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "auto_battler/pawn_stats.h"
#include "services/singleton/singleton.h"
#include "auto_battler/synergy/synergy.h"
#include "auto_battler/synergy/synergy_object.h"

namespace Ormund {

class SynergyDatabase;
class SynergyBuffsAndDebuffs;
class UserInterfaceManager;

class SynergyManager : public Singleton<SynergyManager> {
  ENGINE_COMPONENT(SynergyManager)
 public:
  void awake() override;
  virtual void InitializeSynergies();
  virtual void PawnAcquired(const PawnStatsPtr& pawn);
  virtual void PawnLost(const PawnStatsPtr& pawn);
  virtual void PawnInPlay(const PawnStatsPtr& pawn);
  virtual void PawnOutOfPlay(const PawnStatsPtr& pawn);
  virtual void PawnSold(const PawnStatsPtr& pawn, bool isInPlay);
  virtual void AdjustmentFromUpgrade(const PawnStatsPtr& pawn);
  virtual void ApplySynergyEffects(const PawnList& friendlyArmy, const PawnList& hostileArmy);
  virtual std::vector<std::string> SynergyStringsToList(const PawnStatsPtr& pawn);
  virtual std::vector<std::int32_t> SynergyIterationsAffected(const std::vector<std::string>& synergyList);

  void visitRefs(engine::RefVisitor& v) override;

  std::vector<SynergyObject> synergies;

  const engine::Ref<SynergyDatabase>& SynergyDatabaseScript() const { return _synergyDatabaseScript; }
  const engine::Ref<SynergyBuffsAndDebuffs>& BuffScript() const { return _buffScript; }
  const engine::Ref<UserInterfaceManager>& UiManager() const { return _uiManager; }

 private:
  // The synergy objects a unit kind belongs to, in the order of its names.
  std::vector<SynergyObject*> objectsOf(const PawnStatsPtr& pawn);

  engine::Ref<SynergyDatabase> _synergyDatabaseScript;
  engine::Ref<SynergyBuffsAndDebuffs> _buffScript;
  engine::Ref<UserInterfaceManager> _uiManager;
};

}  // namespace Ormund
