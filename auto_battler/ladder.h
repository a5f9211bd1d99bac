#pragma once
// The Ladder way of playing: the player has health, a lost round costs some
// of it, and the run ends, won by beating the last enemy roster several times
// in a row or lost at no health. Economy, shop, combat and synergies stay
// the round manager's; only the health and the end of a run live here. A
// scene without a Ladder plays the endless game.
#include <cstdint>
#include <string>

#include "auto_battler/army_manager.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class Ladder : public engine::Component {
  ENGINE_COMPONENT(Ladder)
 public:
  enum class Outcome { Climbing, Won, Lost };
  static constexpr std::int32_t kDefaultStartingHealth = 100;
  static constexpr std::int32_t kDefaultLossBase = 2;
  static constexpr std::int32_t kDefaultWinsAtTop = 3;

  // The scene's Ladder, or none in the endless game.
  static Ladder* Find();

  void awake() override { Begin(); }
  // A run's start: the numbers the scene left at 0 take their defaults, and the health is full.
  void Begin();
  // A round's result as the round manager decided it; `round` is the round
  // just fought, `rosterCount` how many rosters there are.
  virtual void RoundDecided(bool playerWon, bool enemyWon, std::int32_t round, std::int32_t rosterCount,
                            const PawnList& enemiesStanding);
  // Health a lost round costs with these enemy units left standing.
  std::int32_t LossFor(const PawnList& enemiesStanding) const;

  std::int32_t Health() const { return _health; }
  std::int32_t StartingHealth() const { return _startingHealth; }
  void SetStartingHealth(std::int32_t health) { _startingHealth = health; }
  std::int32_t LossBase() const { return _lossBase; }
  void SetLossBase(std::int32_t base) { _lossBase = base; }
  std::int32_t WinsAtTop() const { return _winsAtTop; }
  void SetWinsAtTop(std::int32_t wins) { _winsAtTop = wins; }
  std::int32_t TopStreak() const { return _topStreak; }
  std::int32_t LastLoss() const { return _lastLoss; }
  Outcome RunOutcome() const { return _outcome; }
  bool Over() const { return _outcome != Outcome::Climbing; }

  void SetHealthText(engine::Text* text) { _healthText = text; }
  void SetHealthBar(engine::Image* bar) { _healthBar = bar; }
  void SetRoundText(engine::Text* text) { _roundText = text; }
  engine::Ref<engine::Text> RoundText() const { return _roundText; }
  // Writes the health into its text and bar.
  void ShowHealth();

  // Told once, when the board is reset after the round that ended the run.
  engine::Event OnRunOver;

  void visitRefs(engine::RefVisitor& v) override { v(_healthText)(_healthBar)(_roundText)(OnRunOver); }

 protected:
  std::int32_t _startingHealth = 0;
  std::int32_t _lossBase = 0;
  std::int32_t _winsAtTop = 0;
  std::int32_t _health = 0;
  std::int32_t _topStreak = 0;  // wins in a row over the last roster
  std::int32_t _lastLoss = 0;   // what the round just decided cost
  Outcome _outcome = Outcome::Climbing;
  engine::Ref<engine::Text> _healthText;
  engine::Ref<engine::Image> _healthBar;
  engine::Ref<engine::Text> _roundText;  // what the round just decided did to the climb
};

}  // namespace Ormund
