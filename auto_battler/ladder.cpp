/*
 * Keeps the health and the outcome of a Ladder run. Begin resets the run, and RoundDecided then
 * turns each result into a streak, a loss of health or neither, and updates the display. Once the
 * outcome leaves Climbing, further results are ignored until Begin is called again.
 */
#include "auto_battler/ladder.h"

#include <algorithm>

#include "auto_battler/scene_lookup.h"
#include "auto_battler/units/pawn.h"
#include "engine/core/world.h"
#include "services/settings/records.h"

namespace Ormund {

Ladder* Ladder::Find() {
  engine::World* world = engine::World::currentOrNull();
  return world ? world->findObjectOfType<Ladder>() : nullptr;
}

void Ladder::Begin() {
  if (_startingHealth <= 0) _startingHealth = kDefaultStartingHealth;
  if (_lossBase <= 0) _lossBase = kDefaultLossBase;
  if (_winsAtTop <= 0) _winsAtTop = kDefaultWinsAtTop;
  _health = _startingHealth;
  _topStreak = 0;
  _lastLoss = 0;
  _outcome = Outcome::Climbing;
  ShowHealth();
}

// A unit counts its rating value plus one. With a base of 2 and two units rated 0 and 1, the loss
// is 2 + 1 + 2 = 5.
std::int32_t Ladder::LossFor(const PawnList& enemiesStanding) const {
  std::int32_t stars = 0;
  for (const auto& unit : enemiesStanding)
    if (unit) stars += 1 + static_cast<std::int32_t>(UnitPart<Pawn>(unit).Stats()->starRating);
  return _lossBase + stars;
}

void Ladder::RoundDecided(bool playerWon, bool enemyWon, std::int32_t round, std::int32_t rosterCount,
                          const PawnList& enemiesStanding) {
  if (Over()) return;
  _lastLoss = 0;
  std::string told;
  if (playerWon && !enemyWon) {
    // With 10 rosters, wins count towards the streak from round 10 on.
    if (round >= rosterCount) {
      ++_topStreak;
      told = "Last army beaten " + std::to_string(_topStreak) + " of " + std::to_string(_winsAtTop) + " in a row";
      if (_topStreak >= _winsAtTop) _outcome = Outcome::Won;
    } else {
      told = "The last army comes in round " + std::to_string(rosterCount);
    }
  } else {
    // Only wins in a row climb the top: a draw starts the count again too.
    _topStreak = 0;
    if (enemyWon && !playerWon) {
      _lastLoss = LossFor(enemiesStanding);
      // Health stops at 0: a loss of 5 at 3 health leaves 0 and ends the run.
      _health = std::max(0, _health - _lastLoss);
      const std::int32_t stars = _lastLoss - _lossBase;
      told = "Health −" + std::to_string(_lastLoss) + ": " + std::to_string(_lossBase) + " + " + std::to_string(stars) +
             (stars == 1 ? " star left standing" : " stars left standing");
      if (_health == 0) _outcome = Outcome::Lost;
    } else {
      told = "A draw costs no health";
    }
  }
  if (_roundText) _roundText->text = told;
  ShowHealth();
  services::Records::ladderRoundFought(round);
  if (_outcome == Outcome::Won) services::Records::ladderWon(_health);
}

void Ladder::ShowHealth() {
  if (_healthText) _healthText->text = "Health " + std::to_string(_health) + " / " + std::to_string(_startingHealth);
  // The lower bound of 1 prevents a division by zero.
  if (_healthBar) _healthBar->fillAmount = float(_health) / float(std::max(1, _startingHealth));
}

}  // namespace Ormund
