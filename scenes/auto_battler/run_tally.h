#pragma once
// What the player did in this run, counted from the moments the game reports.
#include "auto_battler/battle_feedback.h"
#include "engine/core/component.h"

namespace Ormund::battle_scene {

class RunTally : public engine::Component {
  ENGINE_COMPONENT(RunTally)
 public:
  void count(BattleCue cue);

  int roundsFought = 0;
  int roundsWon = 0;
  int longestStreak = 0;  // rounds won one after another
  int unitsBought = 0;
  int unitsCombined = 0;

 private:
  int streak_ = 0;
  int lastWonAt_ = 0;  // the count of rounds fought when one was last won
};

}  // namespace Ormund::battle_scene
