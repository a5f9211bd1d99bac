/*
 * Keeps a run's statistics from the battle's cues and turns them into a story at its end. A round
 * is gathered in pending_: its start resets it, a result cue marks it decided, and the next update
 * or the story stores it.
 */
#include "scenes/auto_battler/run_tally.h"

#include <algorithm>

#include "auto_battler/army_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/gold_manager.h"
#include "auto_battler/ladder.h"
#include "auto_battler/units/pawn.h"

namespace Ormund::battle_scene {

namespace {

using services::BattleStory;

// Stars first, then what the unit is worth in a fight: health times damage.
double strength(const PawnStats& s) {
  // The floor of 0.1 keeps a zero attack time from dividing by zero.
  const double dps = 0.5 * (s.minAttackDamage + s.maxAttackDamage) / std::max(0.1f, s.baseAttackTime);
  // With 100 health, 5 armor, 10-20 damage and an attack each second, this gives 100 * 1.3 * 15 =
  // 1950; one more star adds 1e12, far beyond such sums.
  return 1e12 * static_cast<int>(s.starRating) + s.health * (1.0 + s.armor * 0.06) * dps;
}

}  // namespace

void RunTally::count(BattleCue cue) {
  switch (cue) {
    case BattleCue::RoundStart:
      ++roundsFought;
      // Health stays 0 until the round is stored, when a Ladder supplies it.
      pending_ = {BattleStory::Result::Draw, goldAtStart_, 0};
      break;
    case BattleCue::RoundWon:
      // A draw or a loss in between tells no cue of its own, only a gap in the wins.
      streak_ = lastWonAt_ == roundsFought - 1 ? streak_ + 1 : 1;
      // Wins in rounds 1 and 2 make a streak of 2; after a draw in round 3, the win in round 4
      // finds 2 here instead of 3 and starts again at 1.
      lastWonAt_ = roundsFought;
      ++roundsWon;
      longestStreak = std::max(longestStreak, streak_);
      pending_.result = BattleStory::Result::Won;
      decided_ = true;
      break;
    case BattleCue::RoundLost:
      pending_.result = BattleStory::Result::Lost;
      decided_ = true;
      break;
    case BattleCue::RoundDrawn:
      pending_.result = BattleStory::Result::Draw;
      decided_ = true;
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

void RunTally::update() {
  keepDecided();
  const GameManager* game = GameManager::Instance();
  if (game && game->CurrentRound() != roundSeen_ && !game->InCombat()) {
    roundSeen_ = game->CurrentRound();
    // Taken once per round, on the first update outside combat, so later spending does not change
    // it.
    goldAtStart_ = GoldManager::Instance()->CurrentGold();
  }
}

// After the decision, once the Ladder has taken what the round cost.
void RunTally::keepDecided() {
  if (!decided_) return;
  // Cleared first, so a round is stored once whichever caller comes first.
  decided_ = false;
  if (const Ladder* ladder = Ladder::Find()) pending_.health = ladder->Health();
  // Rounds past the limit are left out of the list, though the counters go on.
  if (rounds.size() < services::kStoryPoints) rounds.push_back(pending_);
}

BattleStory RunTally::story(BattleStory::Outcome outcome) {
  // The story may be asked for before the next update, and would otherwise miss the last round.
  keepDecided();
  BattleStory s;
  s.outcome = outcome;
  if (const Ladder* ladder = Ladder::Find()) {
    s.way = services::BattleWay::Ladder;
    s.startingHealth = ladder->StartingHealth();
  }
  s.rounds = rounds;
  std::vector<PawnStatsPtr> owned;
  for (const auto& unit : ArmyManager::Instance()->PlayerTotalRoster())
    if (unit)
      if (const Pawn* pawn = unit->getComponent<Pawn>()) owned.push_back(pawn->Stats());
  // Equal units keep their roster order.
  std::stable_sort(owned.begin(), owned.end(),
                   [](const PawnStatsPtr& a, const PawnStatsPtr& b) { return strength(*a) > strength(*b); });
  for (std::size_t i = 0; i < owned.size() && i < services::kStoryNames; ++i)
    s.strongest.push_back({owned[i]->name, 1 + static_cast<int>(owned[i]->starRating)});
  return s;
}

}  // namespace Ormund::battle_scene
