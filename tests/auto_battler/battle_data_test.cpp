/*
 * Checks the auto-battler's data files from two sides: the shipped files must load with enough
 * variety, and a single damaged value must give an error that names its place. The second test
 * works through errorAfter, which reads the shipped JSON, applies one change in memory and runs
 * the three parsers. Both tests therefore depend on the contents of the shipped files, and the
 * error cases also on the order of their entries.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/data_reader.h"
#include "engine/platform/assets.h"
#include "scenes/auto_battler/battle_data.h"

namespace {

using nlohmann::json;
using namespace Ormund::battle_scene;

// Reads the file anew on each call, so one case's change never reaches the next.
json readJson(const char* file) { return json::parse(engine::readDataFile(file)); }

// Parses the shipped files with one change applied, and returns the error or "".
std::string errorAfter(const std::function<void(json&, json&, json&)>& change) {
  json units = readJson(kUnitsFile), rosters = readJson(kRostersFile), synergies = readJson(kSynergiesFile);
  change(units, rosters, synergies);
  BattleData data;
  try {
    // The names given here are the ones the messages begin with, whatever path the file was read
    // from. The three parsers fill one BattleData in turn, and the first DataError ends the run,
    // so a change to the units is reported before the later files are looked at.
    ParseUnits("units.json", units.dump(), data);
    ParseRosters("rosters.json", rosters.dump(), data);
    ParseSynergies("synergies.json", synergies.dump(), data);
  } catch (const engine::DataError& e) {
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
    // These two are ASSERTs because the lines after them follow the pointers; an EXPECT would go
    // on and dereference null.
    ASSERT_TRUE(stats->upgradedPawn);
    ASSERT_TRUE(stats->upgradedPawn->upgradedPawn);
    EXPECT_EQ(stats->upgradedPawn->upgradedPawn->starRating, Ormund::PawnStats::StarRating::Three);
    qualities.insert(static_cast<int>(stats->pawnQuality));
    for (auto o : stats->origins) origins.insert(static_cast<int>(o));
    for (auto c : stats->classes) classes.insert(static_cast<int>(c));
  }
  // Counts one-star kinds only, so that a ranged unit's upgraded forms do not raise the number.
  for (const auto& kind : data.kinds) ranged += kind.ranged && kind.stats->starRating == Ormund::PawnStats::StarRating::One;
  EXPECT_GE(names.size(), 8u);
  EXPECT_GE(ranged, 3);
  // The exact counts pin the set of qualities, origins, classes and synergies, so adding one means
  // changing the number here. The lower bounds leave room for more units and rosters.
  EXPECT_EQ(qualities.size(), 5u);
  EXPECT_EQ(origins.size(), 2u);
  EXPECT_EQ(classes.size(), 2u);
  EXPECT_GE(data.rosters.size(), 10u);
  EXPECT_EQ(data.synergies.size(), 4u);
}

// Each case breaks one value and gives the start of the message it must cause.
TEST(BattleData, AMalformedFileNamesFileEntryAndField) {
  struct Case {
    const char* what;
    std::function<void(json&, json&, json&)> change;
    const char* expected;
  };
  // The indexes rely on the shipped order: kinds[0] is grunt_1, rosters[0] is Round 1 and
  // synergies[0] is Warrior. An entry that is no object has no id, so it is named by its index, as
  // '#3'. The loop made by changing kinds[2] is reported at grunt_1, not at the changed kind.
  // 4294967296 is 2^32, which would become 0 in a 32-bit int and pass as armor, so the range has
  // to be checked before narrowing. 3.0 is refused for mana because it is written as a fraction,
  // though its value is whole.
  const Case cases[] = {
      {"missing field", [](json& u, json&, json&) { u["kinds"][0].erase("health"); },
       "units.json: entry 'grunt_1': field 'health': missing"},
      {"unknown origin", [](json& u, json&, json&) { u["kinds"][1]["origins"] = {"Elf"}; },
       "units.json: entry 'grunt_2': field 'origins': expected one of Orc, Human, found \"Elf\""},
      {"unknown class", [](json& u, json&, json&) { u["kinds"][0]["classes"] = {"Mage"}; },
       "units.json: entry 'grunt_1': field 'classes': expected one of Warrior, Knight, found \"Mage\""},
      {"dangling upgrade", [](json& u, json&, json&) { u["kinds"][0]["upgradedPawn"] = "nobody"; },
       "units.json: entry 'grunt_1': field 'upgradedPawn': expected the id of a kind, found 'nobody'"},
      {"upgrade to itself", [](json& u, json&, json&) { u["kinds"][0]["upgradedPawn"] = "grunt_1"; },
       "units.json: entry 'grunt_1': field 'upgradedPawn': expected a chain of upgrades that ends, found a loop"},
      {"upgrade back to an earlier kind", [](json& u, json&, json&) { u["kinds"][2]["upgradedPawn"] = "grunt_1"; },
       "units.json: entry 'grunt_1': field 'upgradedPawn': expected a chain of upgrades that ends, found a loop"},
      {"not an object", [](json& u, json&, json&) { u["kinds"][3] = 5; },
       "units.json: entry '#3': expected an object, found 5"},
      {"health 0", [](json& u, json&, json&) { u["kinds"][0]["health"] = 0; },
       "units.json: entry 'grunt_1': field 'health': expected a whole number from 1 to 1000000, found 0"},
      {"health at the int maximum", [](json& u, json&, json&) { u["kinds"][0]["health"] = 2147483647; },
       "units.json: entry 'grunt_1': field 'health': expected a whole number from 1 to 1000000, found 2147483647"},
      {"armor past the int", [](json& u, json&, json&) { u["kinds"][0]["armor"] = 4294967296u; },
       "units.json: entry 'grunt_1': field 'armor': expected a whole number from 0 to 1000, found 4294967296"},
      {"damage at the int minimum", [](json& u, json&, json&) { u["kinds"][0]["minAttackDamage"] = -2147483648ll; },
       "units.json: entry 'grunt_1': field 'minAttackDamage'"},
      {"mana as a fraction", [](json& u, json&, json&) { u["kinds"][0]["mana"] = 3.0; },
       "units.json: entry 'grunt_1': field 'mana': expected a whole number"},
      {"attack time 0", [](json& u, json&, json&) { u["kinds"][0]["baseAttackTime"] = 0.0; },
       "units.json: entry 'grunt_1': field 'baseAttackTime': expected a number from 0.01 to 60, found 0.0"},
      {"attack time near infinity", [](json& u, json&, json&) { u["kinds"][0]["baseAttackTime"] = 1e308; },
       "units.json: entry 'grunt_1': field 'baseAttackTime': expected a number from 0.01 to 60"},
      {"duplicate id", [](json& u, json&, json&) { u["kinds"][1]["id"] = "grunt_1"; },
       "units.json: entry 'grunt_1': field 'id': expected an id of its own"},
      {"roster of 33", [](json&, json& r, json&) { r["rosters"][0]["roster"] = json(std::vector<json>(33, nullptr)); },
       "rosters.json: entry 'Round 1': field 'roster': expected 0 to 32 items, found 33"},
      {"buff size 0", [](json&, json&, json& s) { s["synergies"][0]["totalBuffSize"] = 0; },
       "synergies.json: entry 'Warrior': field 'totalBuffSize': expected a whole number from 1 to 3, found 0"},
      {"huge synergy", [](json&, json&, json& s) { s["synergies"][0]["totalSynergySize"] = 100000; },
       "synergies.json: entry 'Warrior': field 'totalSynergySize': expected a whole number from 2 to 16, found 100000"},
      {"synergy named twice", [](json&, json&, json& s) { s["synergies"][1]["name"] = s["synergies"][0]["name"]; },
       "synergies.json: entry 'Warrior': field 'name': expected a synergy of its own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // rfind from position 0 can match only at the start, so this tests a prefix, and a case may
    // leave out the end of its message. With no error the text is empty and the check fails. The
    // second errorAfter runs only on failure, to show the full message.
    EXPECT_EQ(errorAfter(c.change).rfind(c.expected, 0), 0u) << errorAfter(c.change);
  }
  // The unchanged files must give no error; otherwise the messages above could come from the
  // shipped data and not from the changes.
  EXPECT_EQ(errorAfter([](json&, json&, json&) {}), "");
}

}  // namespace
