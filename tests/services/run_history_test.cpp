#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "services/settings/run_history.h"

namespace {

using services::BattleStory;
using services::BoardStory;
using services::RunHistory;

class RunHistoryTest : public ::testing::Test {
 protected:
  RunHistoryTest() {
    dir_ = std::filesystem::temp_directory_path() / ("ormund-history-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    engine::Prefs::open(dir_.string());
    before_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) logged_ += std::string(line) + "\n";
    });
  }
  ~RunHistoryTest() override {
    engine::Log::setSink(before_);
    RunHistory::setClock({});
    engine::Prefs::open("");
    std::filesystem::remove_all(dir_);
  }
  void at(std::int64_t seconds) {
    RunHistory::setClock([seconds] { return seconds; });
  }
  static BoardStory board(int years) {
    BoardStory s;
    s.goal = 3301;
    s.endYear = years;
    for (int y = 1; y <= years; ++y) s.power.push_back(y * 10);
    s.tolls.push_back({5, 25});
    s.pieces.push_back({"恩赐·野蛮", 12, 20});
    return s;
  }
  static BattleStory ladder(int rounds) {
    BattleStory s;
    s.way = services::BattleWay::Ladder;
    s.outcome = BattleStory::Outcome::Lost;
    s.startingHealth = 100;
    for (int r = 0; r < rounds; ++r) s.rounds.push_back({BattleStory::Result::Lost, 5 + r, 100 - 10 * r});
    s.strongest.push_back({"Paladin", 3});
    return s;
  }
  void write(const std::string& text) { std::ofstream(RunHistory::path()) << text; }
  int copiesAside() const {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      n += entry.path().filename().string().find("history.json.corrupt") == 0;
    return n;
  }

  std::filesystem::path dir_;
  std::string logged_;
  engine::Log::Sink before_;
};

// What one launch keeps the next reads, newest first, and only the last 20 of each game stay.
TEST_F(RunHistoryTest, RunsAreKeptAcrossLaunchesNewestFirstTwentyOfEachGame) {
  for (int i = 1; i <= 25; ++i) {
    at(1000 + i);
    ASSERT_TRUE(RunHistory::add(board(i)));
  }
  at(2000);
  ASSERT_TRUE(RunHistory::add(ladder(3)));
  engine::Prefs::open(dir_.string());  // the next launch
  const auto boards = RunHistory::board();
  ASSERT_EQ(boards.size(), RunHistory::kKept);
  EXPECT_EQ(boards.front().story, board(25));
  EXPECT_EQ(boards.front().ended, 1025);
  EXPECT_EQ(boards.back().story, board(6));
  const auto battles = RunHistory::battle();
  ASSERT_EQ(battles.size(), 1u);
  EXPECT_EQ(battles[0].story, ladder(3));
  EXPECT_TRUE(logged_.empty()) << logged_;
}

// Two instances on one folder, saving as they please: each run is kept once,
// and both keep the same newest twenty.
TEST_F(RunHistoryTest, TwoInstancesSavingAtOnceLoseNoRunAndKeepTheSameNewest) {
  constexpr int kEach = 15;
  const pid_t other = fork();
  if (other == 0) {
    for (int i = 0; i < kEach; ++i) {
      at(100 + 2 * i + 1);
      RunHistory::add(board(2 * i + 1));
    }
    std::_Exit(0);
  }
  for (int i = 0; i < kEach; ++i) {
    at(100 + 2 * i);
    ASSERT_TRUE(RunHistory::add(board(2 * i)));
  }
  int status = 0;
  waitpid(other, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  // One more save after both: nothing either wrote is undone by it.
  at(200);
  ASSERT_TRUE(RunHistory::add(ladder(1)));
  const auto kept = RunHistory::board();
  ASSERT_EQ(kept.size(), RunHistory::kKept);
  std::set<std::string> ids;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    ids.insert(kept[i].id);
    EXPECT_EQ(kept[i].ended, 100 + 2 * kEach - 1 - std::int64_t(i));  // the 20 newest of the 30, in order
  }
  EXPECT_EQ(ids.size(), kept.size());
  EXPECT_EQ(RunHistory::battle().size(), 1u);
}

// A damaged entry is left out with one warning, the rest read; the next save
// keeps a copy of the damaged file before writing the readable runs back.
TEST_F(RunHistoryTest, ADamagedRunIsLeftOutAndTheFileKeptAsideBeforeItIsWritten) {
  at(10);
  ASSERT_TRUE(RunHistory::add(board(3)));
  std::string text;
  {
    std::ifstream in(RunHistory::path());
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A second board run whose power is not a list.
  const std::string broken = R"({"ended":11,"id":"00000000000000ff","story":{"difficulty":0,"goal":3301,"won":false,)"
                             R"("endYear":2,"power":"lots","tolls":[],"pieces":[]}})";
  text.insert(text.find("\"board\":[") + 9, broken + ",");
  write(text);
  ASSERT_EQ(RunHistory::board().size(), 1u);
  EXPECT_NE(logged_.find("'power'"), std::string::npos) << logged_;
  RunHistory::board();
  EXPECT_EQ(std::count(logged_.begin(), logged_.end(), '\n'), 1) << "told once";
  at(12);
  ASSERT_TRUE(RunHistory::add(ladder(2)));
  EXPECT_EQ(copiesAside(), 1);
  EXPECT_EQ(RunHistory::board().size(), 1u);
  EXPECT_EQ(RunHistory::battle().size(), 1u);
}

// What is not a history at all (not JSON, or a folder in its place) is set
// aside, and the run that ends next is still kept.
TEST_F(RunHistoryTest, WhatCannotBeReadIsSetAsideAndTheNextRunKept) {
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a folder" : "not JSON");
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    if (folder)
      std::filesystem::create_directories(RunHistory::path());
    else
      write("{\"board\": [ {\"id\": ");
    EXPECT_TRUE(RunHistory::battle().empty());
    at(50);
    ASSERT_TRUE(RunHistory::add(ladder(1)));
    EXPECT_EQ(RunHistory::battle().size(), 1u);
    EXPECT_EQ(copiesAside(), 1);
  }
}

}  // namespace
