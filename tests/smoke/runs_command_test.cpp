// Runs kept, continued and replayed by the real program, headless: a run
// killed midway comes back where it was last kept, a record that cannot be
// played is refused with its reason, and a recorded run replays to the same
// state.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "engine/replay/run_record.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("ormund-runs-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The program driven through its standard input, one command at a time.
class Program {
 public:
  explicit Program(const std::string& arguments) {
    const std::string command = std::string(ORMUND_BINARY) + " --headless --script - " + arguments + " 2>/dev/null";
    int input[2], output[2];
    EXPECT_EQ(::pipe(input), 0);
    EXPECT_EQ(::pipe(output), 0);
    child_ = ::fork();
    if (child_ == 0) {
      ::dup2(input[0], STDIN_FILENO);
      ::dup2(output[1], STDOUT_FILENO);
      ::close(input[1]);
      ::close(output[0]);
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    in_ = ::fdopen(input[1], "w");
    out_ = ::fdopen(output[0], "r");
  }
  ~Program() {
    if (in_) std::fclose(in_);
    if (out_) std::fclose(out_);
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
  }

  // Runs a command; its printed lines, the "ok" or "error" line last.
  std::string run(const std::string& command) {
    std::fprintf(in_, "%s\n", command.c_str());
    std::fflush(in_);
    std::string answer;
    char line[1 << 16];
    while (std::fgets(line, sizeof line, out_)) {
      answer += line;
      if (std::string(line) == "ok\n" || std::string(line).rfind("error", 0) == 0) break;
    }
    return answer;
  }
  nlohmann::json state() {
    const std::string answer = run("state");
    return nlohmann::json::parse(answer.substr(0, answer.find('\n')));
  }
  // Ends it as a phone or a crash would: no saving on the way out.
  void kill() {
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
    child_ = -1;
  }

 private:
  pid_t child_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};

// What a fight leaves to be decided: the scene's fields, how far the run went.
nlohmann::json gameOf(nlohmann::json state) {
  for (const char* presentation : {"settings", "dialog", "paused", "resume"}) state.erase(presentation);
  return state;
}

const char* kPlay[] = {
    "click Overlay/Help/Skip",
    "click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0\"",
    "drag \"Bench/Bench Tile 0\" \"Chess Board/Player Tile 3 Position: (3, 0)\"",
    "click \"Canvas/Start Round Button\"",
    "wait 3",
};

TEST(Runs, ARunKilledInAFightIsContinuedWhereItWasLastKept) {
  const fs::path prefs = scratch("kill");
  nlohmann::json before;
  {
    Program game("--scene AutoBattler --prefs-dir " + prefs.string());
    for (const char* command : kPlay) ASSERT_NE(game.run(command).find("ok"), std::string::npos) << command;
    game.run("focus lost");  // the phone sends the page to the background, and then drops it
    before = game.state();
    ASSERT_TRUE(before["inCombat"]);
    game.kill();
  }
  Program again("--scene Start --prefs-dir " + prefs.string());
  EXPECT_EQ(again.state()["resume"], "AutoBattler");
  ASSERT_NE(again.run("click Canvas/ContinueButton").find("ok"), std::string::npos);
  again.run("frames 1");
  const nlohmann::json after = again.state();
  EXPECT_EQ(gameOf(after), gameOf(before));
  EXPECT_EQ(after["dialog"], "pause") << "it waits for the player";
  EXPECT_EQ(after["resume"], nullptr);
  fs::remove_all(prefs);
}

TEST(Runs, ASavedRunThatCannotBePlayedIsRefusedWithItsReasonOnce) {
  engine::RunRecord record;
  record.build = "ormund 0.0.1";
  record.game = "AutoBattler";
  record.rules = 1;  // no build has these rules
  record.steps = 100;
  const std::string good = engine::encodeRecord(record);
  std::string flipped = good;
  flipped[12] = static_cast<char>(flipped[12] ^ 1);
  struct Case {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {good.substr(0, good.size() - 3), "it is damaged or cut short"},
      {flipped, "it is damaged or cut short"},
      {"{\"difficulty_key\": 3}", "it is not a run record"},
      {good, "it was played by ormund 0.0.1 with other rules"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const fs::path prefs = scratch("refused");
    std::ofstream(prefs / "run_in_play.ormrun", std::ios::binary) << c.bytes;
    {
      Program start("--scene Start --prefs-dir " + prefs.string());
      EXPECT_EQ(start.state()["resume"], nullptr);
      const std::string texts = start.run("texts");
      EXPECT_NE(texts.find("could not be continued: " + std::string(c.reason)), std::string::npos) << texts;
      EXPECT_EQ(start.run("list").find("ContinueButton"), std::string::npos);
    }
    std::ifstream kept(prefs / "run_refused.ormrun", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), c.bytes) << "kept for a bug report";
    Program next("--scene Start --prefs-dir " + prefs.string());
    EXPECT_EQ(next.run("texts").find("could not be continued"), std::string::npos) << "refused once";
    fs::remove_all(prefs);
  }
}

TEST(Runs, ARecordedRunReplaysToTheSameStateAndABadRecordIsRefused) {
  const fs::path dir = scratch("record");
  const std::string file = (dir / "run.ormrun").string();
  nlohmann::json played;
  {
    Program game("--scene AutoBattler --record " + file);
    for (const char* command : kPlay) game.run(command);
    game.run("focus lost");  // paused: quitting adds no step
    played = game.state();
    game.run("quit");
  }
  Program replay("--replay " + file);
  const nlohmann::json replayed = replay.state();
  EXPECT_EQ(gameOf(replayed), gameOf(played));
  EXPECT_EQ(replayed["scene"], "AutoBattler");

  std::ofstream(dir / "cut.ormrun", std::ios::binary) << "ORMR";
  const std::string command = std::string(ORMUND_BINARY) + " --headless --replay " + (dir / "cut.ormrun").string() +
                              " 2>" + (dir / "errors").string();
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream errors(dir / "errors");
  EXPECT_NE(std::string((std::istreambuf_iterator<char>(errors)), {}).find("cannot replay"), std::string::npos);
  fs::remove_all(dir);
}

// A fight under way, then left to the run summary.
std::vector<std::string> battleLeft() {
  std::vector<std::string> commands(std::begin(kPlay), std::end(kPlay));
  for (const char* command : {"click Overlay/PauseButton", "click Overlay/PauseMenu/Leave", "click Overlay/Confirm/Yes"})
    commands.emplace_back(command);
  return commands;
}

// The board game lost at the end of its fifth year: nothing placed, an offer taken each year.
std::vector<std::string> boardGameLost() {
  std::vector<std::string> commands = {"click Canvas/MainPanel/StartButton", "click Overlay/Help/Skip", "click Bell",
                                       "click Overlay/Question/DontAsk", "click Overlay/Question/Yes", "wait 4"};
  for (int year = 2; year <= 5; ++year)
    for (const char* command : {"click \"DrawMachine/Body/RewardSlot 1\"", "wait 2", "click Bell", "wait 5"})
      commands.emplace_back(command);
  return commands;
}

TEST(Runs, ARunSavedFromThePauseMenuOrTheSummaryIsAFileThatReplaysIt) {
  std::vector<std::string> pausedBattle(std::begin(kPlay), std::end(kPlay));
  pausedBattle.emplace_back("click Overlay/PauseButton");
  struct Case {
    const char* where;
    const char* scene;
    std::vector<std::string> play;
    const char* save;
    bool playsOn;  // under the end card the game steps on: the record ends at the press
  } cases[] = {
      {"the pause menu", "AutoBattler", pausedBattle, "Overlay/PauseMenu/SaveRun", false},
      {"the run summary", "AutoBattler", battleLeft(), "Overlay/Summary/Panel/SaveRun", false},
      {"the end card", "Main", boardGameLost(), "Canvas/GameOverPanel/SaveRun", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const fs::path prefs = scratch("saved");
    nlohmann::json played;
    std::string texts;
    {
      Program game(std::string("--scene ") + c.scene + " --prefs-dir " + prefs.string());
      for (const std::string& command : c.play) ASSERT_NE(game.run(command).find("ok"), std::string::npos) << command;
      played = game.state();
      ASSERT_NE(game.run(std::string("click ") + c.save).find("ok"), std::string::npos);
      texts = game.run("texts");
    }
    EXPECT_TRUE(texts.find("Saved: " + std::string(c.scene) + "-") != std::string::npos ||
                texts.find("已保存：" + std::string(c.scene) + "-") != std::string::npos)
        << texts;
    ASSERT_TRUE(fs::is_directory(prefs / "runs"));
    const fs::directory_entry file = *fs::directory_iterator(prefs / "runs");
    EXPECT_EQ(file.path().extension(), ".ormrun");
    Program replay("--replay " + file.path().string());
    nlohmann::json replayed = replay.state();
    if (c.playsOn) {
      EXPECT_GT(replayed["run"]["steps"], played["run"]["steps"]);
      replayed["run"].erase("steps");
      played["run"].erase("steps");
    }
    EXPECT_EQ(gameOf(replayed), gameOf(played));
    fs::remove_all(prefs);
  }
}

// A run lost, or left to its summary, is over: a game killed right then
// (the window closed on the summary, the phone dropping the page) offers nothing to continue.
TEST(Runs, ARunThatIsOverIsNotOfferedAgainWhenTheGameIsKilledThen) {
  struct Case {
    const char* how;
    const char* scene;
    std::vector<std::string> play;
  } cases[] = {
      {"left to its summary", "AutoBattler", battleLeft()},
      {"lost", "Main", boardGameLost()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const fs::path prefs = scratch("over");
    {
      Program game(std::string("--scene ") + c.scene + " --prefs-dir " + prefs.string());
      for (const std::string& command : c.play) ASSERT_NE(game.run(command).find("ok"), std::string::npos) << command;
      game.run("frames 1");
      game.kill();
    }
    Program start("--scene Start --prefs-dir " + prefs.string());
    EXPECT_EQ(start.state()["resume"], nullptr);
    fs::remove_all(prefs);
  }
}

}  // namespace
