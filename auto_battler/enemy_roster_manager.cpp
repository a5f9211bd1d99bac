/*
 * Logs an error at start-up if no enemy rosters are set, and supplies the count by which
 * GameManager limits its roster index.
 */
#include "auto_battler/enemy_roster_manager.h"

namespace Ormund {

void EnemyRosterManager::awake() {
  if (_rosters.empty())
    engine::Log::error("No army rosters set in the EnemyRosterManager on the " + gameObject().name() +
                       " object. Please add the enemy rosters before play.");
}

std::int32_t EnemyRosterManager::TotalRosterCount() const { return static_cast<std::int32_t>(_rosters.size()); }

}  // namespace Ormund
