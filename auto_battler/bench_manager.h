#pragma once
// The bench: bought units and units sent off the board wait here, and a set
// number of copies of one kind combine into the next star level.
#include <cstdint>
#include <vector>

#include "auto_battler/chess_board_tile.h"
#include "services/singleton/singleton.h"

namespace Ormund {

class ArmyManager;
class SynergyManager;

class BenchManager : public Singleton<BenchManager> {
  ENGINE_COMPONENT(BenchManager)
 public:
  void awake() override;
  virtual void CreateBenchTiles();
  virtual bool BenchHasSpace();
  virtual bool AddNewPawnToBench(PawnStatsPtr pawnStats, std::int32_t goldCost);
  virtual bool SendActivePawnToBench(engine::Ref<engine::GameObject> pawn);
  virtual void CheckForCombination(PawnStatsPtr pawnStats);

  std::int32_t BenchSlotsCount() const { return _benchSlotsCount; }
  void SetBenchSlotsCount(std::int32_t count) { _benchSlotsCount = count; }
  const std::vector<engine::Ref<BenchChessBoardTile>>& BenchSlotScripts() const { return _benchSlotScripts; }
  std::int32_t PawnsNeededForCombo() const { return _pawnsNeededForCombo; }
  void SetPawnsNeededForCombo(std::int32_t count) { _pawnsNeededForCombo = count; }
  void SetBenchStartLocation(engine::Ref<engine::Transform> t) { _benchStartLocation = t; }
  void SetBenchTilePrefab(engine::Ref<engine::GameObject> t) { _benchTilePrefab = t; }

  void visitRefs(engine::RefVisitor& v) override {
    v(_benchStartLocation)(_benchSlotScripts)(_benchTilePrefab)(_armyManagerScript)(_synergyManagerScript);
  }

 protected:
  // The first bench tile without an occupant, or none.
  engine::Ref<BenchChessBoardTile> FirstFreeTile() const;

  std::int32_t _benchSlotsCount = 0;
  engine::Ref<engine::Transform> _benchStartLocation;
  std::vector<engine::Ref<BenchChessBoardTile>> _benchSlotScripts;
  std::int32_t _pawnsNeededForCombo = 0;
  engine::Ref<engine::GameObject> _benchTilePrefab;
  engine::Ref<ArmyManager> _armyManagerScript;
  engine::Ref<SynergyManager> _synergyManagerScript;
};

}  // namespace Ormund
