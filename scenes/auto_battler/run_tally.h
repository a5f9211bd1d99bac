#pragma once
// What the player did in this run, counted from the moments the game reports:
// the rounds with their results, the gold each began with and the health left
// after it, and the units bought and combined.
#include <vector>

#include "auto_battler/battle_feedback.h"
#include "engine/core/component.h"
#include "services/settings/run_story.h"

namespace Ormund::battle_scene {

class RunTally : public engine::Component {
  ENGINE_COMPONENT(RunTally)
 public:
  void count(BattleCue cue);
  // Notes the gold a round begins with, and the health a decided round left.
  void update() override;
  // The run as it stands, ended the way `outcome` says; a round decided this
  // very frame is in it.
  services::BattleStory story(services::BattleStory::Outcome outcome);

  int roundsFought = 0;
  int roundsWon = 0;
  int longestStreak = 0;  // rounds won one after another
  int unitsBought = 0;
  int unitsCombined = 0;
  std::vector<services::BattleStory::Round> rounds;  // decided, in order

 private:
  void keepDecided();

  int streak_ = 0;
  int lastWonAt_ = 0;  // the count of rounds fought when one was last won
  int roundSeen_ = 0;  // the round number the gold below was read in
  int goldAtStart_ = 0;
  bool decided_ = false;
  services::BattleStory::Round pending_;
};

}  // namespace Ormund::battle_scene
