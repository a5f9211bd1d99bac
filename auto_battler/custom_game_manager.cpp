/*
 * Runs the base round start, then writes a debug log line.
 */
#include "auto_battler/custom_game_manager.h"

#include "engine/platform/log.h"

namespace Ormund {

void CustomGameManager::BeginRound() {
  GameManager::BeginRound();
  engine::Log::debug("working :)");
}

}  // namespace Ormund
