// Today's challenge: one seed per game and date, the same for every player and
// build, and its best result and streak of days kept beside the records.
#include <filesystem>

#include "engine/platform/prefs.h"
#include "scenes/runs/runs.h"
#include "services/settings/daily_records.h"
#include "tests/support/headless.h"

namespace {

using Ormund::runs::dailySeed;
using services::DailyRecords;

TEST(DailySeed, IsFixedForADateAndAGame) {
  // 64-bit FNV-1a of "daily <game> <date>", checked with a separate implementation:
  // a player on any platform, with any build, gets these.
  EXPECT_EQ(dailySeed(20240229, "Main"), 14394895091610855090ull);
  EXPECT_EQ(dailySeed(20240229, "AutoBattler"), 3127654760810737662ull);
  EXPECT_NE(dailySeed(20240301, "Main"), dailySeed(20240229, "Main"));
}

TEST(DailySeed, TheDayBeforeCrossesMonthsYearsAndLeapDays) {
  const std::pair<int, int> cases[] = {
      {20240301, 20240229}, {20230301, 20230228}, {20240101, 20231231}, {20241015, 20241014}, {21000301, 21000228}};
  for (auto [day, before] : cases) EXPECT_EQ(DailyRecords::dayBefore(day), before) << day;
}

class DailyRecordsTest : public testing_support::HeadlessTest {
 protected:
  DailyRecordsTest() {
    prefs_ = std::filesystem::temp_directory_path() / ("ormund-daily-" + std::to_string(::getpid()));
    std::filesystem::remove_all(prefs_);
    engine::Prefs::open(prefs_.string());
  }
  ~DailyRecordsTest() override {
    engine::Prefs::open("");
    std::filesystem::remove_all(prefs_);
  }
  // A run of `day`'s challenge with these results.
  void play(int day, std::initializer_list<int> results) {
    engine::RunRecord fresh;
    fresh.game = "Main";
    eng().runs().begin(fresh);
    eng().runs().setting("daily", day);
    DailyRecords::played("Main", day);
    for (int r : results) DailyRecords::noteResult(r);
  }
  std::filesystem::path prefs_;
};

TEST_F(DailyRecordsTest, TheDaysBestAndTheStreakOfDaysInARow) {
  play(20240228, {120, 90});
  play(20240229, {40});
  play(20240229, {75, 60});
  services::DailyRecord r = DailyRecords::of("Main", 20240229);
  EXPECT_TRUE(r.playedToday);
  EXPECT_EQ(r.best, 75);
  EXPECT_EQ(r.streak, 2);
  r = DailyRecords::of("Main", 20240301);  // the next morning: the streak still stands
  EXPECT_FALSE(r.playedToday);
  EXPECT_EQ(r.best, 0);
  EXPECT_EQ(r.streak, 2);
  EXPECT_EQ(DailyRecords::of("Main", 20240302).streak, 0);  // a day missed
  EXPECT_EQ(DailyRecords::of("AutoBattler", 20240229).streak, 0);
  play(20240302, {10});
  EXPECT_EQ(DailyRecords::of("Main", 20240302).streak, 1);
}

// Yesterday's challenge left in play (in another copy of the game) and
// finished after today's was begun leaves today's best and the streak alone.
TEST_F(DailyRecordsTest, AnOlderDaysRunFinishedLaterChangesNothing) {
  play(20240228, {});
  const engine::RunRecord yesterdays = eng().runs().record();
  play(20240229, {70});
  eng().runs().play(yesterdays, 0, false);
  ASSERT_TRUE(eng().runs().counts());
  DailyRecords::noteResult(900);
  const services::DailyRecord r = DailyRecords::of("Main", 20240229);
  EXPECT_EQ(r.best, 70);
  EXPECT_EQ(r.streak, 2);
}

TEST_F(DailyRecordsTest, AReplayedChallengeIsNotThePlayers) {
  play(20240229, {50});
  engine::RunRecord watched = eng().runs().record();
  eng().runs().play(watched, 1, true);
  DailyRecords::noteResult(900);
  EXPECT_EQ(DailyRecords::of("Main", 20240229).best, 50);
}

}  // namespace
