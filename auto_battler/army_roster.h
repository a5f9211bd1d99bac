#pragma once
// One enemy army: entry i stands on the enemy tile with board index 32 + i.
#include <array>
#include <memory>

#include "auto_battler/pawn_stats.h"

namespace Ormund {

struct ArmyRoster {
  static constexpr int Size = 32;
  std::array<PawnStatsPtr, Size> roster{};
};

using ArmyRosterPtr = std::shared_ptr<const ArmyRoster>;

}  // namespace Ormund
