#pragma once
// The enemy army of round 1, round 2 and so on; the last one repeats.
#include <cstdint>
#include <vector>

#include "auto_battler/army_roster.h"
#include "services/singleton/singleton.h"

namespace Ormund {

class EnemyRosterManager : public Singleton<EnemyRosterManager> {
  ENGINE_COMPONENT(EnemyRosterManager)
 public:
  void awake() override;
  virtual std::int32_t TotalRosterCount() const;

  const std::vector<ArmyRosterPtr>& Rosters() const { return _rosters; }
  void SetRosters(std::vector<ArmyRosterPtr> rosters) { _rosters = std::move(rosters); }

 protected:
  std::vector<ArmyRosterPtr> _rosters;
};

}  // namespace Ormund
