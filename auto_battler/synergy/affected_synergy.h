#pragma once
// One synergy's count within one army at a round start: distinct names reached
// and the tiers' buffs they unlock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "auto_battler/synergy/synergy.h"
#include "auto_battler/units/pawn_records.h"

namespace Ormund {

class AffectedSynergy {
 public:
  AffectedSynergy(SynergyPtr synergy, const PawnData& data);
  bool isUnique(const std::string& pawnName) const;
  void AddNewPawn(const PawnData& data);
  void AddBuff(std::int32_t iteration);

  Synergy::Buff applyBuffs;
  SynergyPtr synergy;
  std::int32_t uniquePawns = 0;
  std::int32_t uniquePawnsPerBuff = 0;
  std::int32_t buffCounter = 0;
  PawnList affectedPawns;
  std::vector<PawnStatsPtr> affectedPawnStats;

 private:
  // The next tier is due when the distinct count reaches a multiple of the step.
  void reachTierIfDue();
};

}  // namespace Ormund
