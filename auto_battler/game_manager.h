/*
 * Declares the state and steps of a round, while the work itself is left to the managers it refers
 * to. Control enters through start and BeginRound, and later through PlayerWonRound or
 * EnemyWonRound, which lead by way of EndRound to the two routines. The steps are virtual, so a
 * subclass can change one and call the base for the rest. An override that skips the base must
 * keep the phase flags itself.
 */
#pragma once
// The auto-battler's round loop: game start, round start, the decision after an
// army is wiped out, the board reset with its rewards, and the paid extras.
#include <cstdint>
#include <vector>

#include "auto_battler/pawn_stats.h"
#include "services/singleton/singleton.h"
#include "engine/core/routine.h"

namespace Ormund {

// Names are enough for the references below, so the managers' headers are included only in the
// source file.
class UserInterfaceManager;
class PawnDatabase;
class ArmyManager;
class EnemyRosterManager;
class PawnDragManager;
class GoldManager;
class ExperienceManager;
class SynergyManager;
class Ladder;

class GameManager : public Singleton<GameManager> {
  ENGINE_COMPONENT(GameManager)
 public:
  // Looks up the managers and fills in defaults; start relies on both, as it begins the game at
  // once.
  void awake() override;
  void start() override;
  virtual void IncreaseRoundCounter();
  virtual void BeginGame();
  virtual void BeginRound();
  // Both win reports may arrive more than once in a round; only the first starts its end.
  virtual void PlayerWonRound();
  virtual void EnemyWonRound();
  virtual void EndRound();
  // Started by EndRound together with ResetBoardAndGiveRewards, not one after the other.
  virtual engine::Routine CountdownToDecideWinner();
  virtual void DecideWinnerOfRound();
  virtual engine::Routine ResetBoardAndGiveRewards();
  virtual void ResetChessBoard();
  virtual void GrantEndOfRoundGold();
  virtual void GrantEndOfRoundExp();
  virtual void RerollShopSlots();
  virtual void RerollShopAtEndofRound();
  virtual void PurchaseExperience();
  virtual void SellActivePawn(engine::Ref<engine::GameObject> pawn);

  bool InCombat() const { return _inCombat; }
  std::int32_t CurrentRound() const { return _currentRound; }
  // Sets the number alone; the round text on screen changes only through IncreaseRoundCounter.
  void SetCurrentRound(std::int32_t round) { _currentRound = round; }
  std::int32_t RerollCost() const { return _rerollCost; }
  void SetRerollCost(std::int32_t cost) { _rerollCost = cost; }
  std::int32_t StartingGold() const { return _startingGold; }
  void SetStartingGold(std::int32_t gold) { _startingGold = gold; }
  bool RoundIsEnding() const { return _roundIsEnding; }
  float EndRoundLeewayDuration() const { return _endRoundLeewayDuration; }
  void SetEndRoundLeewayDuration(float seconds) { _endRoundLeewayDuration = seconds; }
  // Both win flags are provisional: they are set during the leeway and cleared once the winner is
  // decided, so they cannot be used to ask who won afterwards.
  bool PlayerArmyWon() const { return _playerArmyWon; }
  bool EnemyArmyWon() const { return _enemyArmyWon; }
  engine::Ref<UserInterfaceManager> UIManager() const { return _UIManager; }
  engine::Ref<PawnDatabase> PawnDatabaseScript() const { return _pawnDatabaseScript; }
  engine::Ref<ArmyManager> ArmyManagerScript() const { return _armyManagerScript; }
  engine::Ref<EnemyRosterManager> EnemyRosterManagerScript() const { return _enemyRosterManagerScript; }
  engine::Ref<PawnDragManager> PawnDragScript() const { return _pawnDragScript; }
  engine::Ref<GoldManager> GoldManagerScript() const { return _goldManagerScript; }
  engine::Ref<ExperienceManager> ExpManager() const { return _expManager; }
  engine::Ref<SynergyManager> SynergyManagerScript() const { return _synergyManagerScript; }
  // The Ladder's health and end of a run; none in the endless game.
  engine::Ref<Ladder> LadderScript() const { return _ladder; }

  // Each reference member is listed here; a new one must be added too.
  void visitRefs(engine::RefVisitor& v) override {
    v(_UIManager)(_pawnDatabaseScript)(_armyManagerScript)(_enemyRosterManagerScript)(_pawnDragScript)(
        _goldManagerScript)(_expManager)(_synergyManagerScript)(_ladder);
  }

 protected:
  // Draws one offer per shop slot, shows the line-up and opens the shop.
  void FillShop();

  // True from the start of the fight until the board is reset, so it still holds while the winner
  // is shown.
  bool _inCombat = false;
  // Counts from 1 once the game has begun.
  std::int32_t _currentRound = 0;
  // For this cost, the starting gold and the leeway, 0 means that awake puts in its default.
  std::int32_t _rerollCost = 0;
  std::int32_t _startingGold = 0;
  // Set by the first win report and cleared by the decision, so the end of a round is started
  // once.
  bool _roundIsEnding = false;
  float _endRoundLeewayDuration = 0.0f;
  bool _playerArmyWon = false;
  bool _enemyArmyWon = false;
  // The winner is announced and the board not yet reset: late eliminations are ignored.
  bool _winnerDecided = false;
  engine::Ref<UserInterfaceManager> _UIManager;
  engine::Ref<PawnDatabase> _pawnDatabaseScript;
  engine::Ref<ArmyManager> _armyManagerScript;
  engine::Ref<EnemyRosterManager> _enemyRosterManagerScript;
  engine::Ref<PawnDragManager> _pawnDragScript;
  engine::Ref<GoldManager> _goldManagerScript;
  engine::Ref<ExperienceManager> _expManager;
  engine::Ref<SynergyManager> _synergyManagerScript;
  // Empty in the endless game, so it is tested before each use.
  engine::Ref<Ladder> _ladder;
};

}  // namespace Ormund
