#include <functional>
#include <set>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/scenes.h"
#include "engine/platform/assets.h"
#include "scenes/auto_battler/battle_data.h"

namespace {

using nlohmann::json;
using namespace Ormund::battle_scene;

json readJson(const char* file) { return json::parse(*engine::readAsset(file)); }

// Parses the shipped files with one change applied, and returns the error or "".
std::string errorAfter(const std::function<void(json&, json&, json&)>& change) {
  json units = readJson(kUnitsFile), rosters = readJson(kRostersFile), synergies = readJson(kSynergiesFile);
  change(units, rosters, synergies);
  BattleData data;
  try {
    ParseUnits("units.json", units.dump(), data);
    ParseRosters("rosters.json", rosters.dump(), data);
    ParseSynergies("synergies.json", synergies.dump(), data);
  } catch (const engine::SceneLoadError& e) {
    return e.what();
  }
  return "";
}

TEST(BattleData, ShippedDataCoversEveryOriginClassQualityAndStar) {
  BattleData data = LoadBattleData();
  std::set<std::string> names;
  int ranged = 0;
  std::set<int> qualities, origins, classes;
  for (const auto& stats : data.shop) {
    names.insert(stats->name);
    ASSERT_TRUE(stats->upgradedPawn);
    ASSERT_TRUE(stats->upgradedPawn->upgradedPawn);
    EXPECT_EQ(stats->upgradedPawn->upgradedPawn->starRating, Ormund::PawnStats::StarRating::Three);
    qualities.insert(static_cast<int>(stats->pawnQuality));
    for (auto o : stats->origins) origins.insert(static_cast<int>(o));
    for (auto c : stats->classes) classes.insert(static_cast<int>(c));
  }
  for (const auto& kind : data.kinds) ranged += kind.ranged && kind.stats->starRating == Ormund::PawnStats::StarRating::One;
  EXPECT_GE(names.size(), 8u);
  EXPECT_GE(ranged, 3);
  EXPECT_EQ(qualities.size(), 5u);
  EXPECT_EQ(origins.size(), 2u);
  EXPECT_EQ(classes.size(), 2u);
  EXPECT_GE(data.rosters.size(), 10u);
  EXPECT_EQ(data.synergies.size(), 4u);
}

TEST(BattleData, AMalformedFileNamesFileEntryAndField) {
  struct Case {
    const char* what;
    std::function<void(json&, json&, json&)> change;
    const char* expected;
  };
  const Case cases[] = {
      {"missing field", [](json& u, json&, json&) { u["kinds"][0].erase("health"); },
       "units.json: entry 'grunt_1': field 'health': missing"},
      {"unknown origin", [](json& u, json&, json&) { u["kinds"][1]["origins"] = {"Elf"}; },
       "units.json: entry 'grunt_2': field 'origins': unknown name 'Elf'"},
      {"unknown class", [](json& u, json&, json&) { u["kinds"][0]["classes"] = {"Mage"}; },
       "units.json: entry 'grunt_1': field 'classes': unknown name 'Mage'"},
      {"dangling upgrade", [](json& u, json&, json&) { u["kinds"][0]["upgradedPawn"] = "nobody"; },
       "units.json: entry 'grunt_1': field 'upgradedPawn': names no kind 'nobody'"},
      {"health 0", [](json& u, json&, json&) { u["kinds"][0]["health"] = 0; },
       "units.json: entry 'grunt_1': field 'health': must be at least 1"},
      {"mana 0", [](json& u, json&, json&) { u["kinds"][0]["mana"] = 0; },
       "units.json: entry 'grunt_1': field 'mana': must be at least 1"},
      {"attack time 0", [](json& u, json&, json&) { u["kinds"][0]["baseAttackTime"] = 0.0; },
       "units.json: entry 'grunt_1': field 'baseAttackTime': must be greater than"},
      {"roster of 33", [](json&, json& r, json&) { r["rosters"][0]["roster"] = json(std::vector<json>(33, nullptr)); },
       "rosters.json: entry 'Round 1': field 'roster': holds 33 entries, more than 32"},
      {"buff size 0", [](json&, json&, json& s) { s["synergies"][0]["totalBuffSize"] = 0; },
       "synergies.json: entry 'Warrior': field 'totalBuffSize': must be at least 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(errorAfter(c.change).rfind(c.expected, 0), 0u) << errorAfter(c.change);
  }
  EXPECT_EQ(errorAfter([](json&, json&, json&) {}), "");
}

}  // namespace
