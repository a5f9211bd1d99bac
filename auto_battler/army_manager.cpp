/*
 * Keeps both sides' unit lists in step with a round and tells the game manager when a side has run
 * out. Units leave the active lists as they are removed, and a list that empties during combat
 * decides the round. The round-start lists keep the fallen reachable, so combat can be ended for
 * them too. EndCombatForAllActivePawns therefore has to run before DestroyAndResetEnemyRoster and
 * ResetActivePlayerPawns, which clear those lists.
 */
#include "auto_battler/army_manager.h"

#include <algorithm>

#include "auto_battler/bench_manager.h"
#include "auto_battler/chess_board_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/world.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"
#include "services/notice/notice.h"

namespace Ormund {
namespace {

// Erases one entry at most, and a pawn that is not in the list is no error.
void removeFirst(PawnList& list, const engine::Ref<engine::GameObject>& pawn) {
  auto it = std::find(list.begin(), list.end(), pawn);
  if (it != list.end()) list.erase(it);
}

// Returns the closest non-null unit nearer than 999, or a null reference when there is none, as
// with an empty list. The strict comparison lets the earlier unit win a tie: distances 5, 3, 3
// pick the second.
engine::Ref<engine::GameObject> nearest(const PawnList& candidates, glm::vec3 position) {
  float best = 999.0f;
  engine::Ref<engine::GameObject> found;
  for (const auto& unit : candidates) {
    if (!unit) continue;
    const float distance = glm::distance(position, unit->transform().position());
    if (distance < best) {
      best = distance;
      found = unit;
    }
  }
  return found;
}

}  // namespace

void ArmyManager::awake() {
  _boardManager = TakeSingleton<ChessBoardManager>();
  _gameManagerScript = TakeSingleton<GameManager>();
  _benchManagerScript = TakeSingleton<BenchManager>();
  _userInterface = TakeSingleton<UserInterfaceManager>();
  _maxArmySize = 0;
}

void ArmyManager::RefreshArmyCountDisplay() {
  _userInterface->UpdateArmyCountDisplay(static_cast<std::int32_t>(_activePlayerPawns.size()), _maxArmySize);
}

void ArmyManager::IncreaseMaxArmySize(std::int32_t amount) {
  // Adds to the limit instead of setting it: from 0, amounts of 3 and 1 give 4.
  _maxArmySize += amount;
  RefreshArmyCountDisplay();
}

void ArmyManager::AddPawnToTotalPlayerRoster(engine::Ref<engine::GameObject> pawn) {
  _playerTotalRoster.push_back(pawn);
}

void ArmyManager::RemovePawnFromTotalPlayerRoster(engine::Ref<engine::GameObject> pawn) {
  removeFirst(_playerTotalRoster, pawn);
}

void ArmyManager::RemoveActivePawnFromPlayerRoster(engine::Ref<engine::GameObject> pawn) {
  removeFirst(_activePlayerPawns, pawn);
  RefreshArmyCountDisplay();
  // Runs after the removal, since the check looks for an empty list. Outside combat, taking the
  // last unit off the board must not count as a defeat.
  if (_gameManagerScript->InCombat()) CheckIfEnemyWonRound();
}

void ArmyManager::CheckIfEnemyWonRound() {
  if (_activePlayerPawns.empty()) _gameManagerScript->EnemyWonRound();
}

// The mirror of the player's removal, without a display refresh because the counter shows the
// player's units.
void ArmyManager::RemoveActivePawnFromEnemyRoster(engine::Ref<engine::GameObject> pawn) {
  removeFirst(_activeEnemyPawns, pawn);
  if (_gameManagerScript->InCombat()) CheckIfPlayerWonRound();
}

void ArmyManager::CheckIfPlayerWonRound() {
  if (_activeEnemyPawns.empty()) _gameManagerScript->PlayerWonRound();
}

void ArmyManager::AddActivePawnToPlayerRoster(engine::Ref<engine::GameObject> pawn) {
  _activePlayerPawns.push_back(pawn);
  RefreshArmyCountDisplay();
}

void ArmyManager::CheckIfPlayerIsOverMaxArmySize() {
  const auto count = static_cast<std::int32_t>(_activePlayerPawns.size());
  if (count <= _maxArmySize) return;
  services::Notice::show("Over the army limit: the last units placed go back to the bench.");
  // Goes from the back so that the latest arrivals leave first and a removal does not shift the
  // entries still to visit. With 5 units and a limit of 3 it handles indices 4 and 3. The clamp to
  // 0 keeps a negative limit from producing a negative index.
  for (std::int32_t i = count - 1; i >= std::max(_maxArmySize, 0); --i) {
    // Held in a local because the removal erases the list entry. If the bench has no free tile,
    // the unit is sold instead.
    engine::Ref<engine::GameObject> unit = _activePlayerPawns.at(static_cast<std::size_t>(i));
    if (_benchManagerScript->SendActivePawnToBench(unit))
      RemoveActivePawnFromPlayerRoster(unit);
    else
      _gameManagerScript->SellActivePawn(unit);
  }
}

// A copy, so units that fall later leave the active list but stay in this one.
void ArmyManager::SetPlayerRoster() { _playerRoundStartRoster = _activePlayerPawns; }

void ArmyManager::ChangeActiveEnemyRoster(PawnList pawns) {
  // Copy first, move second: the other way round, the active list would be filled from a
  // moved-from vector. Units in the replaced lists are not destroyed here.
  _activeEnemyPawns = pawns;
  _enemyRoundStartRoster = std::move(pawns);
}

void ArmyManager::CreateEnemyArmy(ArmyRosterPtr armyRoster) {
  PawnList army;
  const auto& tiles = _boardManager->ChessBoardTiles();
  for (std::size_t i = 0; i < armyRoster->roster.size(); ++i) {
    const PawnStatsPtr& entry = armyRoster->roster[i];
    // An empty entry leaves its tile free but still uses up its index, so later units keep their
    // places: entry 5 goes to tile 37 whether or not entry 4 is set.
    if (!entry) continue;
    engine::Ref<engine::GameObject> unit = engine::instantiate(*entry->pawn);
    army.push_back(unit);
    tiles.at(ArmyRoster::Size + i)->ChangePawnOutOfCombat(unit);
  }
  ChangeActiveEnemyRoster(std::move(army));
}

void ArmyManager::EndCombatForAllActivePawns() {
  for (const auto& unit : _enemyRoundStartRoster)
    if (unit) UnitPart<Status>(unit).EndCombat();
  // Player units survive the round, so they also lose their synergy bonuses, and their health is
  // fitted after that, once the bonuses are off.
  for (const auto& unit : _playerRoundStartRoster) {
    if (!unit) continue;
    UnitPart<Status>(unit).EndCombat();
    UnitPart<Pawn>(unit).ClearSynergyBonuses();
    UnitPart<HealthAndMana>(unit).FitHealthToMaximum();
  }
}

void ArmyManager::DestroyAndResetEnemyRoster() {
  // Emptied before the units are destroyed, so a target search made meanwhile finds none of them.
  _activeEnemyPawns.clear();
  for (auto it = _enemyRoundStartRoster.rbegin(); it != _enemyRoundStartRoster.rend(); ++it)
    if (*it) UnitPart<Status>(*it).SelfDestruct();
  _enemyRoundStartRoster.clear();
}

void ArmyManager::ResetActivePlayerPawns() {
  _activePlayerPawns.clear();
  // Loops over a copy so that a change to the member list during a reset cannot invalidate the
  // iteration. The active list is cleared beforehand, so units added to it during the loop are
  // kept.
  const PawnList roster = _playerRoundStartRoster;
  for (const auto& unit : roster)
    if (unit) UnitPart<Status>(unit).ResetPawnAfterCombat();
  _playerRoundStartRoster.clear();
}

// Searches the enemy list, so it serves the player's units; SearchForPlayerTarget does the same
// for the other side.
engine::Ref<engine::GameObject> ArmyManager::SearchForEnemyTarget(glm::vec3 myPosition) {
  return nearest(_activeEnemyPawns, myPosition);
}

engine::Ref<engine::GameObject> ArmyManager::SearchForPlayerTarget(glm::vec3 myPosition) {
  return nearest(_activePlayerPawns, myPosition);
}

}  // namespace Ormund
