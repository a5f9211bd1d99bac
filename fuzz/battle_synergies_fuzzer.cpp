/*
 * Feeds arbitrary text to the synergies parser, starting from empty battle data each time.
 */
#include "fuzz/data_target.h"
#include "scenes/auto_battler/battle_data.h"

ORMUND_DATA_FUZZER([](const std::string& text) {
  Ormund::battle_scene::BattleData data;
  Ormund::battle_scene::ParseSynergies("synergies.json", text, data);
})
