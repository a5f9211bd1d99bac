/*
 * Builds a row of bench tiles, seats new and returning units on the first free one, and merges
 * matching units into their upgrade. Both ways onto the bench end in CheckForCombination, which
 * destroys a full set and seats the upgrade through AddNewPawnToBench again, so one arrival can
 * set off a chain of merges. The synergy manager is told of each arrival and merge along the way.
 */
#include "auto_battler/bench_manager.h"

#include "auto_battler/army_manager.h"
#include "auto_battler/battle_feedback.h"
#include "auto_battler/scene_lookup.h"
#include "engine/core/world.h"
#include "auto_battler/synergy/synergy_manager.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"

namespace Ormund {

// An early return leaves the bench without tiles. FirstFreeTile then finds nothing, and both ways
// of adding a unit return false before they touch the managers that were not looked up.
void BenchManager::awake() {
  if (!_benchTilePrefab) {
    engine::Log::error("No bench tile prefab set in the BenchManager on the " + gameObject().name() +
                       ". Please set the bench tile template before play.");
    return;
  }
  if (!_benchStartLocation) {
    engine::Log::error("No bench start location set in the BenchManager on the " + gameObject().name() +
                       ". Please set the transform that holds the bench tiles before play.");
    return;
  }
  _armyManagerScript = TakeSingleton<ArmyManager>();
  _synergyManagerScript = TakeSingleton<SynergyManager>();
  // Zero stands for not set and becomes 8 slots, and 3 units for a merge below. The slot count
  // must be settled before the tiles are created.
  if (_benchSlotsCount == 0) _benchSlotsCount = 8;
  if (_pawnsNeededForCombo == 0) _pawnsNeededForCombo = 3;
  CreateBenchTiles();
}

void BenchManager::CreateBenchTiles() {
  for (std::int32_t i = 0; i < _benchSlotsCount; ++i) {
    engine::GameObject& tile = engine::instantiate(*_benchTilePrefab, &*_benchStartLocation);
    tile.setName("Bench Tile " + std::to_string(i));
    // Relative to the bench start transform, the tile's parent, with 5 units between neighbours:
    // slot 3 sits at x = 15.
    tile.transform().setLocalPosition({5.0f * static_cast<float>(i), 0.0f, 0.0f});
    auto* script = tile.getComponent<BenchChessBoardTile>();
    if (!script) {
      engine::Log::error("The bench tile template " + tile.name() + " has no BenchChessBoardTile script.");
      return;
    }
    script->Setup(i, {static_cast<float>(i), 0.0f}, ChessBoardTile::TileCategory::Bench);
    _benchSlotScripts.emplace_back(script);
  }
}

// Tiles are stored in slot order, so the lowest free slot is chosen. Returns null when all are
// taken.
engine::Ref<BenchChessBoardTile> BenchManager::FirstFreeTile() const {
  for (const auto& tile : _benchSlotScripts)
    if (tile && !tile->HasActivePawn()) return tile;
  return nullptr;
}

bool BenchManager::BenchHasSpace() { return static_cast<bool>(FirstFreeTile()); }

bool BenchManager::AddNewPawnToBench(PawnStatsPtr pawnStats, std::int32_t goldCost) {
  // A free tile is required even if the new unit would complete a set: with a full bench holding
  // two copies, the third is refused.
  engine::Ref<BenchChessBoardTile> tile = FirstFreeTile();
  if (!tile) return false;
  tile->CreatePlayerPawn(pawnStats, goldCost);
  _synergyManagerScript->PawnAcquired(pawnStats);
  // Comes last, because the new unit must already be seated to be counted.
  CheckForCombination(pawnStats);
  return true;
}

// On false nothing has changed. On true the unit has a bench tile but is still in the active
// roster; ArmyManager removes it there.
bool BenchManager::SendActivePawnToBench(engine::Ref<engine::GameObject> pawn) {
  engine::Ref<BenchChessBoardTile> tile = FirstFreeTile();
  if (!tile) return false;
  tile->ChangePawnOutOfCombat(pawn);
  // Kept in a local because the merge below may destroy the unit, while its stats are still
  // needed.
  PawnStatsPtr stats = UnitPart<Pawn>(pawn).Stats();
  _synergyManagerScript->PawnOutOfPlay(stats);
  CheckForCombination(stats);
  return true;
}

void BenchManager::CheckForCombination(PawnStatsPtr pawnStats) {
  // Units without an upgrade are at the end of their line, which is also what ends a chain of
  // merges.
  if (!pawnStats || !pawnStats->upgradedPawn) return;
  PawnList candidates;
  // Only bench units count: copies on the board never combine, as the game has always played.
  for (const auto& tile : _benchSlotScripts) {
    if (!tile || !tile->HasActivePawn()) continue;
    if (UnitPart<Pawn>(tile->ActivePawn()).Stats() == pawnStats) candidates.push_back(tile->ActivePawn());
    // Stops at a full set, so with 4 copies the first 3 tiles are used and the fourth unit stays.
    if (static_cast<std::int32_t>(candidates.size()) == _pawnsNeededForCombo) break;
  }
  if (static_cast<std::int32_t>(candidates.size()) < _pawnsNeededForCombo) return;

  std::int32_t worth = 0;
  for (const auto& unit : candidates) {
    _armyManagerScript->RemovePawnFromTotalPlayerRoster(unit);
    Status& status = UnitPart<Status>(unit);
    // Read before the unit destroys itself. The sum becomes the cost of the upgrade: three units
    // worth 1 gold each give one worth 3.
    worth += status.GoldWorth();
    status.SelfDestruct();
  }
  _synergyManagerScript->AdjustmentFromUpgrade(pawnStats);
  // Noted before the upgrade is added, since afterwards this tile is occupied and the search would
  // return a different one.
  const engine::Ref<BenchChessBoardTile> seat = FirstFreeTile();
  if (AddNewPawnToBench(pawnStats->upgradedPawn, worth)) {
    BattleFeedback::Report(BattleCue::Combine, seat->ActivePawn().get(),
                           static_cast<int>(pawnStats->upgradedPawn->starRating) + 1);
  } else {
    engine::Log::error(
        "Pawns attempted to combine but something went wrong. More than likely there is an issue there being not "
        "enough room on your bench for the new pawn.");
  }
}

}  // namespace Ormund
