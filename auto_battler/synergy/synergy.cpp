/*
 * Joins buffs into one list of operations, run in the order added, and checks a synergy's tier
 * numbers.
 */
#include "auto_battler/synergy/synergy.h"

namespace Ormund {

Synergy::Buff& Synergy::Buff::operator+=(const Buff& other) {
  operations_.insert(operations_.end(), other.operations_.begin(), other.operations_.end());
  return *this;
}

void Synergy::Buff::operator()(const PawnList& pawns) const {
  for (const Operation& operation : operations_) operation(pawns);
}

// Returns the first broken rule, or nothing if both hold. Size 2 with 3 tiers fails, as the
// whole-number step would be 0.
std::optional<std::string> SynergyFieldError(const Synergy& synergy) {
  if (synergy.totalBuffSize < 1) return "totalBuffSize must be at least 1";
  if (synergy.totalSynergySize < synergy.totalBuffSize) return "totalSynergySize must be at least totalBuffSize";
  return std::nullopt;
}

}  // namespace Ormund
