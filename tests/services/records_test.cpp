#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "services/settings/records.h"

namespace {

class RecordsTest : public ::testing::Test {
 protected:
  RecordsTest() {
    dir_ = std::filesystem::temp_directory_path() / ("ormund-records-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    engine::Prefs::open(dir_.string());
  }
  ~RecordsTest() override {
    engine::Prefs::open("");
    std::filesystem::remove_all(dir_);
  }
  // The next launch reads what this one wrote.
  void relaunch() { engine::Prefs::open(dir_.string()); }
  std::filesystem::path dir_;
};

TEST_F(RecordsTest, TheLongestStreakAndHighestRoundSurviveALossAndARelaunch) {
  using services::Records;
  Records::battleRoundWon(1);
  Records::battleRoundWon(2);
  Records::battleRoundWon(3);
  Records::battleRoundLost();
  Records::battleRoundWon(5);
  relaunch();
  EXPECT_EQ(Records::battle().highestRoundWon, 5);
  EXPECT_EQ(Records::battle().longestStreak, 3);
  EXPECT_EQ(Records::battle().currentStreak, 1);
  EXPECT_EQ(Records::battleSummary(), "Best round won 5 · longest streak 3");
}

TEST_F(RecordsTest, BoardRecordsCountRunsWinsPerDifficultyAndKeepTheBestPower) {
  using services::Records;
  int told = 0;
  int id = Records::addListener([&] { ++told; });
  Records::boardRunStarted();
  Records::boardPower(120);
  Records::boardPower(80);  // lower: not a record, nothing told
  Records::boardWon(0);
  Records::boardRunStarted();
  Records::boardPower(300);  // this run's best, stored as the run ends
  Records::boardWon(1);
  Records::boardWon(1);
  Records::removeListener(id);
  relaunch();
  EXPECT_EQ(told, 7);
  EXPECT_EQ(Records::board().bestPower, 300);
  EXPECT_EQ(Records::board().runsPlayed, 2);
  EXPECT_EQ(Records::board().winsAt(1), 2);
  EXPECT_EQ(Records::board().totalWins(), 3);
  EXPECT_EQ(Records::boardSummary(), "最高灵力 300 · 胜场：难度0胜1场、难度1胜2场 · 局数 2");
}

}  // namespace
