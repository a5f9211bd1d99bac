#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "services/settings/records.h"

namespace {

class RecordsTest : public ::testing::Test {
 protected:
  RecordsTest() {
    // The process id keeps test runs going on at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("ormund-records-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    engine::Prefs::open(dir_.string());
  }
  ~RecordsTest() override {
    // Prefs is pointed away from the directory before it is deleted.
    engine::Prefs::open("");
    std::filesystem::remove_all(dir_);
  }
  // The next launch reads what this one wrote.
  void relaunch() { engine::Prefs::open(dir_.string()); }
  std::filesystem::path dir_;
};

TEST_F(RecordsTest, TheLongestStreakAndHighestRoundSurviveALossAndARelaunch) {
  using services::Records;
  Records::battleRunStarted();
  Records::battleRoundWon(1);
  Records::battleRoundWon(2);
  Records::battleRoundWon(3);
  Records::battleRoundLost();
  Records::battleRoundWon(5);
  relaunch();
  EXPECT_EQ(Records::battle().highestRoundWon, 5);
  EXPECT_EQ(Records::battle().longestStreak, 3);
  for (int run = 0; run < 2; ++run) {  // runs left while winning: each streak is its run's own
    Records::battleRunStarted();
    Records::battleRoundWon(1);
    Records::battleRoundWon(2);
  }
  EXPECT_EQ(Records::battle().longestStreak, 3);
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
  Records::boardPower(300);
  relaunch();
  EXPECT_EQ(Records::board().bestPower, 300) << "a record is stored as it is earned";
  Records::boardWon(1);
  Records::boardWon(1);
  Records::removeListener(id);
  relaunch();
  EXPECT_EQ(told, 7);
  EXPECT_EQ(Records::board().bestPower, 300);
  EXPECT_EQ(Records::board().runsPlayed, 2);
  EXPECT_EQ(Records::board().winsAt(1), 2);
  EXPECT_EQ(Records::board().totalWins(), 3);
  EXPECT_EQ(Records::boardSummary(), "最高灵力 300 · 各难度胜场 0:1 1:2 · 局数 2");
}

// Several instances play on one folder at once: every run, win and round they
// count is in the file afterwards, and every best is the highest any reached.
TEST_F(RecordsTest, InstancesPlayingAtOnceLoseNoCountAndLowerNoBest) {
  using services::Records;
  struct Tally {
    int runs = 0;
    int wins[3] = {};
    int bestPower = 0;
    int highestRound = 0;
    int longestStreak = 0;
  };
  constexpr int kWriters = 3;
  int pipes[kWriters][2];
  pid_t writers[kWriters];
  for (int w = 0; w < kWriters; ++w) {
    ASSERT_EQ(::pipe(pipes[w]), 0);
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] > 0) continue;
    engine::Prefs::open(dir_.string());
    Records::battleRunStarted();
    Tally t;
    // A second side by side at least, and a dozen runs however slow the disk.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (int k = 1; k <= 12 || std::chrono::steady_clock::now() < end; ++k) {
      Records::boardRunStarted();
      ++t.runs;
      // Each writer's bests rise differently, so the highest is one writer's.
      t.bestPower = (w + 1) * 10 + k * (kWriters - w);
      Records::boardPower(t.bestPower);
      Records::boardWon(k % 3);
      ++t.wins[k % 3];
      // A streak of w + 2 won rounds, then a loss.
      const int round = k % (w + 3);
      if (round == 0) {
        Records::battleRoundLost();
      } else {
        Records::battleRoundWon(round);
        t.highestRound = std::max(t.highestRound, round);
        t.longestStreak = std::max(t.longestStreak, round);
      }
    }
    const bool sent = ::write(pipes[w][1], &t, sizeof t) == sizeof t;
    ::_exit(sent ? 0 : 1);
  }
  Tally all;
  for (int w = 0; w < kWriters; ++w) {
    Tally t;
    ASSERT_EQ(::read(pipes[w][0], &t, sizeof t), static_cast<ssize_t>(sizeof t));
    int status = 0;
    ::waitpid(writers[w], &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    all.runs += t.runs;
    for (int d = 0; d < 3; ++d) all.wins[d] += t.wins[d];
    all.bestPower = std::max(all.bestPower, t.bestPower);
    all.highestRound = std::max(all.highestRound, t.highestRound);
    all.longestStreak = std::max(all.longestStreak, t.longestStreak);
  }
  relaunch();
  EXPECT_EQ(Records::board().runsPlayed, all.runs);
  for (int d = 0; d < 3; ++d) EXPECT_EQ(Records::board().winsAt(d), all.wins[d]) << d;
  EXPECT_EQ(Records::board().bestPower, all.bestPower);
  EXPECT_EQ(Records::battle().highestRoundWon, all.highestRound);
  EXPECT_EQ(Records::battle().longestStreak, all.longestStreak);
}

}  // namespace
