/*
 * Writes a snapshot of the match as JSON: round, gold, experience, shop, bench, board and both
 * armies. writeState gathers the managers, then uses occupied for tiles and units for army lists.
 * Both describe a unit through unitJson, so it has the same keys wherever it appears.
 */
#include "scenes/auto_battler/battle_state.h"

#include "auto_battler/army_manager.h"
#include "auto_battler/bench_manager.h"
#include "auto_battler/chess_board_manager.h"
#include "auto_battler/experience_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/gold_manager.h"
#include "auto_battler/shop_slot.h"
#include "auto_battler/user_interface_manager.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"

namespace Ormund::battle_scene {
namespace {

using nlohmann::json;

// The unit must not be null: units tests for that, and occupied relies on HasActivePawn. Keys
// other than the path depend on the components found, so a reader must allow for their absence.
json unitJson(const engine::Ref<engine::GameObject>& unit) {
  json entry = {{"unit", unit->path()}};
  if (const auto* pawn = unit->getComponent<Pawn>(); pawn && pawn->Stats()) {
    entry["name"] = pawn->Stats()->name;
    // Shifted by one, so an enum value of 0 is written as 1 star.
    entry["stars"] = static_cast<int>(pawn->Stats()->starRating) + 1;
  }
  if (const auto* health = unit->getComponent<HealthAndMana>()) entry["health"] = health->CurrentHealth();
  if (const auto* status = unit->getComponent<Status>()) entry["dead"] = status->IsDead();
  return entry;
}

template <class Tiles>
json occupied(const Tiles& tiles) {
  json list = json::array();
  for (const auto& tile : tiles) {
    // Empty tiles are left out, so an index in this array is not a board or bench position; the
    // tile and id keys tell where the unit stands.
    if (!tile || !tile->HasActivePawn()) continue;
    json entry = unitJson(tile->ActivePawn());
    entry["tile"] = tile->gameObject().path();
    entry["id"] = tile->Id();
    list.push_back(std::move(entry));
  }
  return list;
}

json units(const PawnList& list) {
  json out = json::array();
  for (const auto& unit : list)
    if (unit) out.push_back(unitJson(unit));
  return out;
}

}  // namespace

void BattleState::writeState(json& state) const {
  auto* game = GameManager::Instance();
  auto* gold = GoldManager::Instance();
  auto* experience = ExperienceManager::Instance();
  auto* armies = ArmyManager::Instance();
  auto* ui = UserInterfaceManager::Instance();
  auto* board = ChessBoardManager::Instance();
  auto* bench = BenchManager::Instance();
  // Tested before the first key is written, so a missing manager leaves state untouched instead of
  // half filled.
  if (!game || !gold || !experience || !armies || !ui || !board || !bench) return;
  state["round"] = game->CurrentRound();
  state["gold"] = gold->CurrentGold();
  state["level"] = experience->CurrentLevel();
  state["exp"] = experience->CurrentExperience();
  state["maxExp"] = experience->MaxExperience();
  state["armyLimit"] = armies->MaxArmySize();
  state["inCombat"] = game->InCombat();
  json shop = json::array();
  for (const auto& slot : ui->ShopSlots()) {
    if (!slot || !slot->Pawn()) {
      // An empty slot is written as null to keep the array index equal to the slot's position in
      // the shop.
      shop.push_back(nullptr);
      continue;
    }
    shop.push_back({{"path", slot->gameObject().path()}, {"name", slot->Pawn()->name}, {"cost", slot->GoldCost()}});
  }
  state["shop"] = std::move(shop);
  state["bench"] = occupied(bench->BenchSlotScripts());
  state["board"] = occupied(board->ChessBoardTiles());
  state["activePlayer"] = units(armies->ActivePlayerPawns());
  state["activeEnemy"] = units(armies->ActiveEnemyPawns());
  state["winnerMessage"] = ui->WinnerMessageText() ? ui->WinnerMessageText()->text : "";
}

}  // namespace Ormund::battle_scene
