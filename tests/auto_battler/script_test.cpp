// A first round played through the automation commands, as the window is
// driven: by object paths, through the real picking.
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/automation/script_runner.h"
#include "tests/auto_battler/battle_fixture.h"

namespace battle_testing {
namespace {

// Drives the game by text commands and reads the result back as JSON through the same output
// stream.
class ScriptedRoundTest : public BattleSceneTest {
 protected:
  // A failed command ends this helper but not the test that called it, so later commands still
  // run.
  void run(const std::string& line) { ASSERT_TRUE(runner_.run(line)) << line << "\n" << out_.str(); }
  // Empties the buffer first, so the first line in it is the reply to this command.
  nlohmann::json state() {
    out_.str("");
    runner_.run("state");
    return nlohmann::json::parse(out_.str().substr(0, out_.str().find('\n')));
  }

  // Has to stand before runner_, which is constructed with it; members are initialised in
  // declaration order.
  std::ostringstream out_;
  engine::ScriptRunner runner_{eng(), out_};
};

TEST_F(ScriptedRoundTest, BuyFieldInspectFightAndCollect) {
  const std::string tile = "\"Chess Board/Player Tile 27 Position: (3, 3)\"";
  run("click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0\"");
  run("drag \"Bench/Bench Tile 0\" " + tile);
  run("click " + tile);
  EXPECT_TRUE(ui().StatsPanel().isActive);

  // Taken after the purchase, so the later gold comparison measures what the round itself brought
  // in.
  nlohmann::json before = state();
  ASSERT_EQ(before["board"].size(), 1u);
  EXPECT_TRUE(before["bench"].empty());
  run("click \"Canvas/Start Round Button\"");
  EXPECT_TRUE(state()["inCombat"]);
  run("wait 40");

  nlohmann::json after = state();
  EXPECT_FALSE(after["inCombat"]);
  EXPECT_EQ(after["round"], 2);
  EXPECT_EQ(after["winnerMessage"], "You Won the Round!");
  EXPECT_GT(after["gold"].get<int>(), before["gold"].get<int>());
  ASSERT_EQ(after["board"].size(), 1u);
  EXPECT_EQ(after["board"][0]["tile"], "Chess Board/Player Tile 27 Position: (3, 3)");
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0) << out_.str();
}

}  // namespace
}  // namespace battle_testing
