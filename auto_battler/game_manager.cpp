/*
 * Runs a match as a loop of shop phase, fight, decision and reset. BeginRound builds both line-ups
 * and starts combat; a win report from either army leads to EndRound, which starts two timed
 * routines, one announcing the winner and one clearing the board and paying rewards. The flags
 * _inCombat, _roundIsEnding and _winnerDecided carry the phase between these calls. With a Ladder
 * in the scene its verdict can stop the loop after the reset.
 */
#include "auto_battler/game_manager.h"

#include <algorithm>

#include "auto_battler/army_manager.h"
#include "auto_battler/battle_feedback.h"
#include "auto_battler/enemy_roster_manager.h"
#include "auto_battler/experience_manager.h"
#include "auto_battler/gold_manager.h"
#include "auto_battler/ladder.h"
#include "auto_battler/pawn_database.h"
#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/platform/random.h"
#include "services/notice/notice.h"
#include "services/settings/records.h"
#include "auto_battler/synergy/synergy_manager.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"

namespace Ormund {

void GameManager::awake() {
  _UIManager = TakeSingleton<UserInterfaceManager>();
  _synergyManagerScript = TakeSingleton<SynergyManager>();
  _pawnDatabaseScript = TakeSingleton<PawnDatabase>(
      "No PawnDatabase singleton instance found! Please add a PawnDatabase script to the scene object that holds "
      "the databases.");
  _armyManagerScript = TakeSingleton<ArmyManager>();
  _enemyRosterManagerScript = TakeSingleton<EnemyRosterManager>();
  _pawnDragScript = TakeSingleton<PawnDragManager>();
  _goldManagerScript = TakeSingleton<GoldManager>(
      "No GoldManager singletone instance found! Please add a GoldManager script to the scene.");
  _expManager = TakeSingleton<ExperienceManager>(
      "No ExperienceManager singletone instance found! Please add a ExperienceManager script to the scene.");
  _ladder = Ladder::Find();
  // Zero counts as not set: a scene that leaves the reroll cost at 0 gets 2, while a cost of 3 is
  // kept.
  if (_endRoundLeewayDuration == 0.0f) _endRoundLeewayDuration = 1.0f;
  if (_rerollCost == 0) _rerollCost = 2;
  if (_startingGold == 0) _startingGold = 5;
  _currentRound = 0;
  _UIManager->CreateShopSlots();
}

void GameManager::start() { BeginGame(); }

void GameManager::IncreaseRoundCounter() {
  _currentRound += 1;
  _UIManager->UpdateCurrentRoundText(_currentRound);
}

// The counter goes from 0 to 1 here, so the first fight uses roster index 0. The opening shop is
// free, and one experience point is granted as after a round.
void GameManager::BeginGame() {
  services::Records::battleRunStarted();
  RerollShopAtEndofRound();
  IncreaseRoundCounter();
  _goldManagerScript->GainGold(_startingGold);
  GrantEndOfRoundExp();
}

void GameManager::BeginRound() {
  // A start during combat or after the end of a Ladder run changes nothing. Without a Ladder only
  // the combat flag counts.
  if (_inCombat || (_ladder && _ladder->Over())) return;
  _UIManager->ArmyCountDisplay().Close();
  _UIManager->CloseShopMenu();
  // The pointer's state is settled before the armies are read. A unit still in the hand goes back
  // to its tile; the rosters need no change, as they are only touched when a drop is resolved.
  if (_pawnDragScript->IsClickedOnPawn()) _pawnDragScript->ClearClickedPawn();
  if (_pawnDragScript->IsDraggingPawn()) _pawnDragScript->SendPawnBack();

  const std::int32_t rosterCount = _enemyRosterManagerScript->TotalRosterCount();
  if (rosterCount < 1) {
    engine::Log::error(
        "No rosters set up. Exiting start of combat. Set some rosters in the EnemyRosterManager before starting "
        "combat.");
    // Returning here leaves _inCombat false, so the start can be tried again, but the shop and the
    // army count are already closed.
    return;
  }
  // Before the first round the counter is 0; that still fights the first roster.
  const std::int32_t index = std::clamp(_currentRound - 1, 0, rosterCount - 1);
  ArmyManager& armies = *_armyManagerScript;
  // With 3 rosters, round 2 takes index 1 and round 7 stays at index 2.
  armies.CreateEnemyArmy(_enemyRosterManagerScript->Rosters().at(static_cast<std::size_t>(index)));
  armies.CheckIfPlayerIsOverMaxArmySize();
  armies.SetPlayerRoster();

  // Read only after the enemy army is made and the player's army size is checked, so the steps
  // below work on the line-ups that will fight.
  const PawnList players = armies.ActivePlayerPawns();
  const PawnList enemies = armies.ActiveEnemyPawns();
  // Called once for each side, with the two lists swapped.
  _synergyManagerScript->ApplySynergyEffects(players, enemies);
  _synergyManagerScript->ApplySynergyEffects(enemies, players);
  for (const PawnList* side : {&players, &enemies})
    for (const auto& unit : *side) UnitPart<HealthAndMana>(unit).StartOfCombatHealthRefresh();
  for (const PawnList* side : {&players, &enemies})
    for (const auto& unit : *side)
      if (unit) UnitPart<Status>(unit).BeginCombat();
  _inCombat = true;
  BattleFeedback::Report(BattleCue::RoundStart);
  // These run with _inCombat already set, because a side may start without units. If both report a
  // win, the first call begins the end of the round and the second only adds its flag, which makes
  // a draw.
  armies.CheckIfEnemyWonRound();
  armies.CheckIfPlayerWonRound();
}

// The first report of a round starts its end. A report from the other side during the leeway only
// sets that side's flag, so both flags are up when the decision is made and the round is a draw.
void GameManager::PlayerWonRound() {
  if (_winnerDecided) return;
  _playerArmyWon = true;
  if (_roundIsEnding) return;
  _roundIsEnding = true;
  EndRound();
}

void GameManager::EnemyWonRound() {
  if (_winnerDecided) return;
  _enemyArmyWon = true;
  if (_roundIsEnding) return;
  _roundIsEnding = true;
  EndRound();
}

// Both routines start together, so their waits overlap. With a leeway of 1 second the winner
// appears after 1 second and the board resets at 4, leaving the message up for 3. The leeway must
// stay below those 4 seconds, as the decision needs the enemy units still on the board.
void GameManager::EndRound() {
  _armyManagerScript->EndCombatForAllActivePawns();
  startRoutine("CountdownToDecideWinner", CountdownToDecideWinner());
  startRoutine("ResetBoardAndGiveRewards", ResetBoardAndGiveRewards());
}

engine::Routine GameManager::CountdownToDecideWinner() {
  co_await engine::wait(_endRoundLeewayDuration);
  DecideWinnerOfRound();
}

// Turns the two win flags into one result, pays 1 gold for a clear win, and then clears the flags
// for the next round.
void GameManager::DecideWinnerOfRound() {
  if (_playerArmyWon && _enemyArmyWon) {
    _UIManager->UpdateWinnerMessageText("It's a Draw!");
    BattleFeedback::Report(BattleCue::RoundDrawn);
  } else if (_playerArmyWon) {
    _UIManager->UpdateWinnerMessageText("You Won the Round!");
    BattleFeedback::Report(BattleCue::RoundWon, nullptr, 1);
    _goldManagerScript->GainGold(1);
  } else if (_enemyArmyWon) {
    _UIManager->UpdateWinnerMessageText("Enemy Won the Round!");
    BattleFeedback::Report(BattleCue::RoundLost);
  }
  // The surviving enemies are passed on before the reset destroys them, since a Ladder loss is
  // priced by them. Without a Ladder a draw is recorded like a loss.
  if (_ladder)
    _ladder->RoundDecided(_playerArmyWon, _enemyArmyWon, _currentRound, _enemyRosterManagerScript->TotalRosterCount(),
                          _armyManagerScript->ActiveEnemyPawns());
  else if (_playerArmyWon && !_enemyArmyWon)
    services::Records::battleRoundWon(_currentRound);
  else
    services::Records::battleRoundLost();
  _UIManager->WinnerMessagePanel().Open();
  // With _roundIsEnding down again, _winnerDecided is what keeps late reports from starting a
  // second end of the round. It must stay set until the board is reset.
  _roundIsEnding = false;
  _playerArmyWon = false;
  _enemyArmyWon = false;
  _winnerDecided = true;
}

engine::Routine GameManager::ResetBoardAndGiveRewards() {
  co_await engine::wait(4.0);
  ResetChessBoard();
  _UIManager->WinnerMessagePanel().Close();
  // A finished run gets its reset board and closed message, but no new round, rewards or shop.
  if (_ladder && _ladder->Over()) {
    _ladder->OnRunOver.invoke();
    co_return;
  }
  // The counter moves first because the gold is worked out from it: after round 3 the player is
  // paid for round 4, which is 4 gold.
  IncreaseRoundCounter();
  GrantEndOfRoundExp();
  GrantEndOfRoundGold();
  RerollShopAtEndofRound();
}

void GameManager::ResetChessBoard() {
  _armyManagerScript->DestroyAndResetEnemyRoster();
  _armyManagerScript->ResetActivePlayerPawns();
  _UIManager->ArmyCountDisplay().Open();
  // Lowered only after the enemy army is gone and the player's units are reset, since these two
  // flags let a new round begin and win reports count again.
  _inCombat = false;
  _winnerDecided = false;
}

void GameManager::GrantEndOfRoundGold() { _goldManagerScript->GainGold(_currentRound < 10 ? _currentRound : 100); }

void GameManager::GrantEndOfRoundExp() { _expManager->GainExperience(1); }

// Each slot is drawn on its own, so one kind can appear in several slots. An empty database leaves
// the old offers in place, and a negative slot count is treated as 0.
void GameManager::FillShop() {
  const auto& pawns = _pawnDatabaseScript->Pawns();
  if (pawns.empty()) {
    engine::Log::error("The PawnDatabase holds no pawns; the shop cannot be filled.");
    return;
  }
  std::vector<PawnStatsPtr> lineUp(static_cast<std::size_t>(std::max(0, _UIManager->ShopSlotCount())));
  for (auto& offer : lineUp)
    offer = pawns.at(static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(pawns.size()))));
  _UIManager->DisplayNewShopLineUp(lineUp);
  // Also in combat, so a reroll mid-round reopens the shop: kept as the game plays.
  _UIManager->OpenShopMenu();
}

void GameManager::RerollShopSlots() {
  // The gold is taken first; if that fails, the present offers stay.
  if (!_goldManagerScript->SpendGold(_rerollCost)) {
    services::Notice::show("Need more gold to reroll.");
    return;
  }
  FillShop();
}

void GameManager::RerollShopAtEndofRound() { FillShop(); }

void GameManager::PurchaseExperience() {
  // Checked before any gold is spent, so a player at the highest level does not pay 5 gold for
  // nothing.
  if (_expManager->CurrentLevel() >= _expManager->MaxLevel()) {
    services::Notice::show("You are already at the highest level!");
    return;
  }
  if (_goldManagerScript->SpendGold(5))
    _expManager->GainExperience(4);
  else
    services::Notice::show("Not enough gold!");
}

// Sells a unit that stands on the board; the flag passed to PawnSold says so. The unit's stats and
// worth are read while it still exists, so SelfDestruct has to come last.
void GameManager::SellActivePawn(engine::Ref<engine::GameObject> pawn) {
  _armyManagerScript->RemoveActivePawnFromPlayerRoster(pawn);
  _synergyManagerScript->PawnSold(UnitPart<Pawn>(pawn).Stats(), true);
  _armyManagerScript->RemovePawnFromTotalPlayerRoster(pawn);
  Status& status = UnitPart<Status>(pawn);
  BattleFeedback::Report(BattleCue::Sale, pawn.get());
  _goldManagerScript->GainGold(status.GoldWorth());
  status.SelfDestruct();
}

}  // namespace Ormund
