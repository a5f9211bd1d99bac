#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "board_game/board_data.h"
#include "engine/core/scenes.h"
#include "engine/platform/assets.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {

using namespace Ormund;

namespace {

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

std::string refusal(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const engine::SceneLoadError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(BoardData, GoodFilesParse) {
  auto kinds = ParsePieceKinds(piecesJson(5), "p.json");
  ASSERT_EQ(kinds.size(), 5u);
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
  const Case cases[] = {
      {piecesJson(5, R"({"id": "lamp", "maxHp": 9, "skillType": [], "mesh": "Box", "color": "#ffffff"})"), true,
       {"p.json", "piece 0 (lamp)", "\"hp\"", "missing"}},
      {piecesJson(5, R"({"id": "odd", "hp": 1, "maxHp": 9, "skillType": ["Skill18"], "mesh": "Box", "color": "#ffffff"})"),
       true, {"piece 0 (odd)", "\"skillType\"", "Skill18"}},
      {piecesJson(5, R"({"id": "odd", "hp": 1, "maxHp": 9, "skillType": [64], "mesh": "Box", "color": "#ffffff"})"), true,
       {"\"skillType\""}},
      {piecesJson(5, R"({"id": "odd", "hp": "3", "maxHp": 9, "skillType": [], "mesh": "Box", "color": "#ffffff"})"), true,
       {"\"hp\"", "whole number"}},
      {piecesJson(5, R"({"id": "odd", "hp": 3, "maxHp": 9, "skillType": [], "mesh": "Torus", "color": "#ffffff"})"), true,
       {"\"mesh\"", "Torus"}},
      {piecesJson(5, R"({"id": "odd", "hp": 3, "maxHp": 9, "skillType": [], "mesh": "Box", "color": "red"})"), true,
       {"\"color\""}},
      {piecesJson(4), true, {"p.json", "\"pieces\"", "at least 5"}},
      {"{not json", true, {"p.json", "not valid JSON"}},
      {R"({"levels": []})", false, {"l.json", "\"levels\"", "no level tier"}},
      {R"({"tiers": []})", false, {"l.json", "\"levels\""}},
      {R"({"levels": [{"Name": "A"}]})", false, {"level 0", "\"Uplimit\""}},
      {R"({"levels": [{"Name": "A", "Uplimit": 9}, {"Name": "B", "Uplimit": 9}]})", false, {"level 1", "\"Uplimit\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string message = refusal([&] {
      if (c.pieces)
        ParsePieceKinds(c.text, "p.json");
      else
        ParseLevelTiers(c.text, "l.json");
    });
    ASSERT_FALSE(message.empty()) << "accepted";
    for (const std::string& part : c.named) EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

class BadDataTest : public MainSceneTest {
 protected:
  void SetUp() override {
    dir_ = prefsDir_ / "assets";
    std::filesystem::create_directories(dir_ / "data");
    std::filesystem::copy_file(engine::assetPath(kLevelTiersFile), dir_ / kLevelTiersFile);
    std::ofstream(dir_ / kPieceKindsFile) << piecesJson(3);
    setenv("ORMUND_ASSETS", dir_.c_str(), 1);
  }
  void TearDown() override { unsetenv("ORMUND_ASSETS"); }
  std::filesystem::path dir_;
};

TEST_F(BadDataTest, ABadFileRefusesTheSceneWithOneErrorAndBuildsNothing) {
  ASSERT_TRUE(eng().scenes().loadNow(0));
  eng().scenes().loadNow(kMainScene);
  frames(2);
  ASSERT_EQ(log_.count(engine::LogLevel::Error), 1);
  EXPECT_NE(log_.messages(engine::LogLevel::Error)[0].find("data/board_pieces.json"), std::string::npos);
  EXPECT_EQ(eng().world().findByPath("Board"), nullptr);
  EXPECT_EQ(eng().scenes().activeScene(), "Start");
}

}  // namespace board_tests
