#include "fuzz/data_target.h"
#include "scenes/auto_battler/battle_data.h"

namespace {
// Rosters name unit kinds, so they are read against the shipped ones.
const Ormund::battle_scene::BattleData& shippedUnits() {
  static const Ormund::battle_scene::BattleData data = [] {
    Ormund::battle_scene::BattleData d;
    Ormund::battle_scene::ParseUnits(Ormund::battle_scene::kUnitsFile,
                                     engine::readDataFile(Ormund::battle_scene::kUnitsFile), d);
    return d;
  }();
  return data;
}
}  // namespace

ORMUND_DATA_FUZZER([](const std::string& text) {
  Ormund::battle_scene::BattleData data = shippedUnits();
  Ormund::battle_scene::ParseRosters("rosters.json", text, data);
})
