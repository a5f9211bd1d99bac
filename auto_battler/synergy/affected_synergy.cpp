/*
 * Counts the distinct unit names that share a synergy and collects the buffs of each tier reached.
 * The constructor takes the first unit and AddNewPawn the others; both then ask reachTierIfDue
 * whether the new count unlocks a tier.
 */
#include "auto_battler/synergy/affected_synergy.h"

#include "engine/platform/log.h"

namespace Ormund {

AffectedSynergy::AffectedSynergy(SynergyPtr synergy, const PawnData& data)
    : synergy(std::move(synergy)), uniquePawns(1), buffCounter(0) {
  affectedPawns.push_back(data.pawn);
  affectedPawnStats.push_back(data.pawnStats);
  // A tier count of 0 would divide by zero; it leaves the step at 0, which grants no tier.
  uniquePawnsPerBuff = this->synergy->totalBuffSize > 0 ? this->synergy->totalSynergySize / this->synergy->totalBuffSize : 0;
  reachTierIfDue();
}

bool AffectedSynergy::isUnique(const std::string& pawnName) const {
  for (const PawnStatsPtr& stats : affectedPawnStats)
    if (stats->name == pawnName) return false;
  return true;
}

void AffectedSynergy::AddNewPawn(const PawnData& data) {
  // A further copy of a known name joins affectedPawns but does not raise the count.
  if (isUnique(data.pawnStats->name)) {
    ++uniquePawns;
    affectedPawnStats.push_back(data.pawnStats);
    reachTierIfDue();
  }
  affectedPawns.push_back(data.pawn);
}

void AffectedSynergy::reachTierIfDue() {
  // The step is tested first to keep the remainder from dividing by zero.
  if (uniquePawnsPerBuff > 0 && uniquePawns % uniquePawnsPerBuff == 0 && buffCounter < synergy->totalBuffSize)
    AddBuff(buffCounter);
}

void AffectedSynergy::AddBuff(std::int32_t iteration) {
  switch (iteration) {
    case 0: applyBuffs += synergy->buff1; break;
    case 1: applyBuffs += synergy->buff2; break;
    case 2: applyBuffs += synergy->buff3; break;
    default:
      engine::Log::warning(
          "AddBuff() was passed an iteration higher than 2, we currently only support 3 total buffs per synergy");
      return;
  }
  // Advances only after a buff was added, so buffCounter is also the index of the next tier.
  ++buffCounter;
}

}  // namespace Ormund
