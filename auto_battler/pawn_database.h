#pragma once
// Every kind of unit the shop may offer; a kind listed twice is offered twice as often.
#include <vector>

#include "auto_battler/pawn_stats.h"
#include "services/singleton/singleton.h"

namespace Ormund {

class PawnDatabase : public Singleton<PawnDatabase> {
  ENGINE_COMPONENT(PawnDatabase)
 public:
  const std::vector<PawnStatsPtr>& Pawns() const { return _pawns; }
  void SetPawns(std::vector<PawnStatsPtr> pawns) { _pawns = std::move(pawns); }

 protected:
  std::vector<PawnStatsPtr> _pawns;
};

}  // namespace Ormund
