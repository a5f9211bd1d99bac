/*
 * Holds the army limit and five unit lists, along with the managers that are told about changes to
 * them. The active lists change during a fight, the round-start lists are copies taken for
 * cleaning up afterwards, and the total roster is kept separately from both. awake has to run
 * before the other methods, because it looks up the managers they call. The list getters return
 * references to the live lists, so a caller sees later changes through them.
 */
#pragma once
// The rosters of both sides: what the player owns, what stands on the board,
// who started the round and who is still alive; also the nearest-target search.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "auto_battler/army_roster.h"
#include "services/singleton/singleton.h"

namespace Ormund {

// Forward declarations suffice because the header just holds references to these types. Including
// their headers here would risk a cycle, as the sources of the managers use one another.
class ChessBoardManager;
class GameManager;
class UserInterfaceManager;
class BenchManager;

using PawnList = std::vector<engine::Ref<engine::GameObject>>;

class ArmyManager : public Singleton<ArmyManager> {
  ENGINE_COMPONENT(ArmyManager)
 public:
  void awake() override;
  virtual void IncreaseMaxArmySize(std::int32_t amount);
  virtual void AddPawnToTotalPlayerRoster(engine::Ref<engine::GameObject> pawn);
  virtual void RemovePawnFromTotalPlayerRoster(engine::Ref<engine::GameObject> pawn);
  virtual void RemoveActivePawnFromPlayerRoster(engine::Ref<engine::GameObject> pawn);
  virtual void CheckIfEnemyWonRound();
  virtual void RemoveActivePawnFromEnemyRoster(engine::Ref<engine::GameObject> pawn);
  virtual void CheckIfPlayerWonRound();
  virtual void AddActivePawnToPlayerRoster(engine::Ref<engine::GameObject> pawn);
  virtual void CheckIfPlayerIsOverMaxArmySize();
  virtual void SetPlayerRoster();
  virtual void ChangeActiveEnemyRoster(PawnList pawns);
  virtual void CreateEnemyArmy(ArmyRosterPtr armyRoster);
  virtual void EndCombatForAllActivePawns();
  virtual void DestroyAndResetEnemyRoster();
  virtual void ResetActivePlayerPawns();
  virtual engine::Ref<engine::GameObject> SearchForEnemyTarget(glm::vec3 myPosition);
  virtual engine::Ref<engine::GameObject> SearchForPlayerTarget(glm::vec3 myPosition);

  std::int32_t MaxArmySize() const { return _maxArmySize; }
  // Do not remove units while iterating over this reference; take a copy first, since a removal
  // erases from the same vector.
  const PawnList& ActivePlayerPawns() const { return _activePlayerPawns; }
  const PawnList& PlayerRoundStartRoster() const { return _playerRoundStartRoster; }
  const PawnList& PlayerTotalRoster() const { return _playerTotalRoster; }
  // Replaces the list as it is, without touching the active pawns or destroying the units that
  // were in it.
  void SetPlayerTotalRoster(PawnList roster) { _playerTotalRoster = std::move(roster); }
  const PawnList& ActiveEnemyPawns() const { return _activeEnemyPawns; }
  const PawnList& EnemyRoundStartRoster() const { return _enemyRoundStartRoster; }
  void SetEnemyRoundStartRoster(PawnList roster) { _enemyRoundStartRoster = std::move(roster); }

  // Covers all the Ref members, both the lists and the managers; a new one has to be added to this
  // chain.
  void visitRefs(engine::RefVisitor& v) override {
    v(_activePlayerPawns)(_playerRoundStartRoster)(_playerTotalRoster)(_activeEnemyPawns)(_enemyRoundStartRoster)(
        _boardManager)(_gameManagerScript)(_userInterface)(_benchManagerScript);
  }

 protected:
  void RefreshArmyCountDisplay();

  // Starts at 0 and changes through IncreaseMaxArmySize. The active list may exceed it until
  // CheckIfPlayerIsOverMaxArmySize trims the surplus.
  std::int32_t _maxArmySize = 0;
  PawnList _activePlayerPawns;
  PawnList _playerRoundStartRoster;
  // Leaving the active list does not remove a unit from here; that takes a separate call, as when
  // bench units are combined.
  PawnList _playerTotalRoster;
  PawnList _activeEnemyPawns;
  PawnList _enemyRoundStartRoster;
  engine::Ref<ChessBoardManager> _boardManager;
  engine::Ref<GameManager> _gameManagerScript;
  engine::Ref<UserInterfaceManager> _userInterface;
  engine::Ref<BenchManager> _benchManagerScript;
};

}  // namespace Ormund
