/*
 * Checks how piece and level-tier JSON is parsed, both from strings in memory and from files on
 * disk. piecesJson builds the piece text, and refusal turns a thrown DataError into its message so
 * that tests can compare the wording. The string cases hand a file label straight to the parsers,
 * while BadDataTest points ORMUND_ASSETS at a temporary directory before the loaders or the Main
 * scene run. That variable belongs to the whole process, so it is unset again after each of those
 * tests.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "board_game/board_data.h"
#include "engine/core/scenes.h"
#include "engine/platform/data_reader.h"
#include "engine/platform/assets.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {

using namespace Ormund;

namespace {

// Ids run k0, k1 and so on, and a non-empty firstEntry takes the place of k0. With a count of 5,
// one chosen entry stands before four valid ones, which keeps the list at its minimum length, so
// the entry's own fault is what gets reported.
std::string piecesJson(int count, const std::string& firstEntry = "") {
  std::string text = "{\"pieces\": [";
  for (int i = 0; i < count; ++i) {
    if (i) text += ",";
    text += i == 0 && !firstEntry.empty()
                ? firstEntry
                : R"({"id": "k)" + std::to_string(i) +
                      R"(", "hp": 2, "maxHp": 99, "skillType": ["Skill0", "Skill9"], "mesh": "Cone", "color": "#ff8000"})";
  }
  return text + "]}";
}

// An empty result means the text was accepted. Exceptions of another type are not caught here and
// fail the test.
std::string refusal(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const engine::DataError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(BoardData, GoodFilesParse) {
  auto kinds = ParsePieceKinds(piecesJson(5), "p.json");
  ASSERT_EQ(kinds.size(), 5u);
  // The names in the JSON array are combined as bit flags into one value.
  EXPECT_EQ(kinds[1].skills, SkillType::Skill0 | SkillType::Skill9);
  EXPECT_EQ(kinds[1].mesh, engine::MeshKind::Cone);
  EXPECT_FLOAT_EQ(kinds[1].color.r, 1.0f);
  auto tiers = ParseLevelTiers(R"({"levels": [{"Name": "A", "Uplimit": 100}, {"Name": "B", "Uplimit": 500}]})", "l.json");
  ASSERT_EQ(tiers.size(), 2u);
  EXPECT_EQ(tiers[1].Name, "B");
  // The authored files themselves.
  EXPECT_GE(LoadPieceKinds().size(), 11u);
  EXPECT_FALSE(LoadLevelTiers().empty());
}

TEST(BoardData, EveryFaultNamesTheFileTheEntryAndTheField) {
  struct Case {
    std::string text;
    bool pieces;
    std::vector<std::string> named;
  };
  // The first 20 characters open the root object, which is level 1, so bracket n sits in column 20
  // + n at level n + 1. Bracket 32 is the first one past 32 levels, hence the column 52 expected
  // below.
  const std::string deep = R"({"pieces": [], "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // In the duplicate-id row the custom entry takes k1 first, so the generated second entry is the
  // one that clashes. An entry that is not an object has no id and is named by its index, as in
  // '#0'. Tier limits must rise strictly, so 9 followed by 9 is refused.
  const Case cases[] = {
      {piecesJson(5, R"({"id": "lamp", "maxHp": 9, "skillType": [], "mesh": "Box", "color": "#ffffff"})"), true,
       {"p.json: entry 'lamp': field 'hp': missing"}},
      {piecesJson(5, R"({"id": "odd", "hp": 1, "maxHp": 9, "skillType": ["Skill18"], "mesh": "Box", "color": "#ffffff"})"),
       true, {"entry 'odd'", "field 'skillType'", "Skill18"}},
      {piecesJson(5, R"({"id": "odd", "hp": 1, "maxHp": 9, "skillType": [64], "mesh": "Box", "color": "#ffffff"})"), true,
       {"field 'skillType'", "64"}},
      {piecesJson(5, R"({"id": "odd", "hp": "3", "maxHp": 9, "skillType": [], "mesh": "Box", "color": "#ffffff"})"), true,
       {"field 'hp': expected a whole number from 0 to 1000, found \"3\""}},
      {piecesJson(5, R"({"id": "odd", "hp": 3, "maxHp": 9, "skillType": [], "mesh": "Torus", "color": "#ffffff"})"), true,
       {"field 'mesh'", "Torus"}},
      {piecesJson(5, R"({"id": "odd", "hp": 3, "maxHp": 9, "skillType": [], "mesh": "Box", "color": "red"})"), true,
       {"field 'color'", "#rrggbb"}},
      {piecesJson(5, "7"), true, {"entry '#0': expected an object, found 7"}},
      {piecesJson(4), true, {"p.json: field 'pieces': expected 5 to 200 items, found 4"}},
      {"{\"pieces\": [\n  {not json", true, {"p.json: line 2, column 5: not valid JSON"}},
      {deep, true, {"p.json: line 1, column 52: nested more than 32 levels deep"}},
      // Numbers that would overflow or wrap in play.
      {piecesJson(5, R"({"id": "odd", "hp": -1, "maxHp": 9, "skillType": [], "mesh": "Box", "color": "#ffffff"})"), true,
       {"field 'hp'", "found -1"}},
      {piecesJson(5, R"({"id": "odd", "hp": 4294967296, "maxHp": 9, "skillType": [], "mesh": "Box", "color": "#ffffff"})"),
       true, {"field 'hp'", "found 4294967296"}},
      {piecesJson(5, R"({"id": "odd", "hp": 1, "maxHp": 1e308, "skillType": [], "mesh": "Box", "color": "#ffffff"})"), true,
       {"field 'maxHp'", "whole number"}},
      {piecesJson(5, R"({"id": "odd", "hp": 99e8871, "maxHp": 9, "skillType": [], "mesh": "Box", "color": "#ffffff"})"), true,
       {"p.json: not valid JSON: number overflow parsing '99e8871'"}},
      {piecesJson(5, R"({"id": "k1", "hp": 1, "maxHp": 9, "skillType": [], "mesh": "Box", "color": "#ffffff"})"), true,
       {"entry 'k1': field 'id'", "used before"}},
      {R"({"levels": []})", false, {"l.json: field 'levels': expected 1 to 100 items, found 0"}},
      {R"({"tiers": []})", false, {"l.json: field 'levels': missing"}},
      {R"({"levels": [{"Name": "A"}]})", false, {"entry 'A': field 'Uplimit': missing"}},
      {R"({"levels": [{"Name": "A", "Uplimit": 9}, {"Name": "B", "Uplimit": 9}]})", false,
       {"entry 'B': field 'Uplimit'", "more than the tier before it"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string message = refusal([&] {
      if (c.pieces)
        ParsePieceKinds(c.text, "p.json");
      else
        ParseLevelTiers(c.text, "l.json");
    });
    // Stops the whole table, because an accepted text leaves no message to search.
    ASSERT_FALSE(message.empty()) << "accepted";
    // The fragments are looked up one by one, so the words between them may change without
    // breaking a row.
    for (const std::string& part : c.named) EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

class BadDataTest : public MainSceneTest {
 protected:
  // The directory lies inside prefsDir_, so the base destructor removes it. The tiers are copied
  // before the variable is redirected, while assetPath still leads to the authored file, and stay
  // valid so that the piece file is the sole fault.
  void SetUp() override {
    dir_ = prefsDir_ / "assets";
    std::filesystem::create_directories(dir_ / "data");
    std::filesystem::copy_file(engine::assetPath(kLevelTiersFile), dir_ / kLevelTiersFile);
    // Three entries are below the minimum of five. The temporary stream closes at the end of the
    // statement, so the text is on disk before a loader opens it.
    std::ofstream(dir_ / kPieceKindsFile) << piecesJson(3);
    setenv("ORMUND_ASSETS", dir_.c_str(), 1);
  }
  void TearDown() override { unsetenv("ORMUND_ASSETS"); }
  std::filesystem::path dir_;
};

// Scene 0 is loaded first so that the refused load has an active scene to leave in place. Two
// frames follow, so an error repeated per frame would break the count of one.
TEST_F(BadDataTest, ABadFileRefusesTheSceneWithOneErrorAndBuildsNothing) {
  ASSERT_TRUE(eng().scenes().loadNow(0));
  eng().scenes().loadNow(kMainScene);
  frames(2);
  ASSERT_EQ(log_.count(engine::LogLevel::Error), 1);
  EXPECT_NE(log_.messages(engine::LogLevel::Error)[0].find("data/board_pieces.json"), std::string::npos);
  EXPECT_EQ(eng().world().findByPath("Board"), nullptr);
  EXPECT_EQ(eng().scenes().activeScene(), "Start");
}

// Tries the same path first as a missing file and then as a directory, and compares the whole
// message, so the reason must differ while the rest stays the same.
TEST_F(BadDataTest, AFileThatCannotBeReadNamesThePathSearchedAndWhy) {
  const std::string path = (dir_ / kLevelTiersFile).string();
  const std::string named = std::string(kLevelTiersFile) + ": cannot be read from " + path + ": ";
  std::filesystem::remove(path);
  EXPECT_EQ(refusal([] { LoadLevelTiers(); }), named + "no such file");
  std::filesystem::create_directory(path);
  EXPECT_EQ(refusal([] { LoadLevelTiers(); }), named + "not a regular file");
}

}  // namespace board_tests
