#include "scenes/auto_battler/run_tally.h"

#include <algorithm>

namespace Ormund::battle_scene {

void RunTally::count(BattleCue cue) {
  switch (cue) {
    case BattleCue::RoundStart:
      ++roundsFought;
      break;
    case BattleCue::RoundWon:
      // A draw or a loss in between tells no cue of its own, only a gap in the wins.
      streak_ = lastWonAt_ == roundsFought - 1 ? streak_ + 1 : 1;
      lastWonAt_ = roundsFought;
      ++roundsWon;
      longestStreak = std::max(longestStreak, streak_);
      break;
    case BattleCue::Purchase:
      ++unitsBought;
      break;
    case BattleCue::Combine:
      ++unitsCombined;
      break;
    default:
      break;
  }
}

}  // namespace Ormund::battle_scene
