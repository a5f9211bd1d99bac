/*
 * Pins down the exact results of two sets of static helpers, CommandMethod for text, weighted
 * picks, XML and sprite atlases, and TimerTools for clock texts and dates. Many expected values
 * are odd on purpose, such as an unclosed bracket or a trailing comma, and callers may depend on
 * them. The helpers touch global state: forced random draws, the atlas cache, the loaded resources
 * and the TZ variable. The fixtures reset or restore that state around each test so that the order
 * of tests doesn't matter. Failures are checked through captured log messages as well as return
 * values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/resources.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "services/utility/command_method.h"
#include "services/utility/timer_tools.h"

namespace {

using engine::LogLevel;
using Ormund::CommandMethod;
using Ormund::TimerTools;

TEST(CommandMethodText, IntListKeepsBareOpeningBracketWhenEmpty) {
  struct Case {
    std::vector<int> data;
    std::string expected;
  };
  const Case cases[] = {
      {{3, 5, 8}, "[3,5,8]"},
      {{7}, "[7]"},
      {{-1, 0}, "[-1,0]"},
      {{}, "["},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandMethod::ListToJson(c.data), c.expected);
}

TEST(CommandMethodText, StringListAndDictionary) {
  // Items are written as index:value with nothing between them, so "a" and "b" run together as
  // 0:a1:b. Unlike the int list, an empty list closes its bracket.
  EXPECT_EQ(CommandMethod::ListToJson(std::vector<std::string>{"a", "b"}), "[0:a1:b]");
  EXPECT_EQ(CommandMethod::ListToJson(std::vector<std::string>{}), "[]");
  // Each pair is followed by a comma, the last one included.
  EXPECT_EQ(CommandMethod::DicToJson({{"x", "1"}, {"y", "2"}}), "{x:1,y:2,}");
  EXPECT_EQ(CommandMethod::DicToJson({}), "{}");
}

class RandArrTest : public ::testing::Test {
 protected:
  // Forced draws are global, so any left over would decide the picks of a later test.
  void TearDown() override { engine::Random::clearForced(); }
};

TEST_F(RandArrTest, FullSumDrawFallsBackToFirstIndex) {
  const std::vector<int> weights{0, 0, 5};
  // The running sums are 0, 0, 5 and the pick is the first sum greater than the draw. Draws 1 to 4
  // give index 2. A draw of 5 is above no sum and falls back to index 0, even though that entry
  // has no weight.
  engine::Random::force({1, 2, 3, 4, 5});
  std::vector<int> picks;
  for (int i = 0; i < 5; ++i) picks.push_back(CommandMethod::RandArr(weights));
  EXPECT_EQ(picks, (std::vector<int>{2, 2, 2, 2, 0}));
}

TEST_F(RandArrTest, PicksFirstRunningSumAboveDraw) {
  struct Case {
    std::vector<int> weights;
    double draw;
    int expected;
  };
  // For weights 2 and 3 the sums are 2 and 5. Draw 1 is below 2 and gives index 0; draw 2 is not
  // below 2, so it moves on to index 1; draw 5 equals the total and falls back to 0.
  const Case cases[] = {
      {{2, 3}, 1, 0},
      {{2, 3}, 2, 1},
      {{2, 3}, 4, 1},
      {{2, 3}, 5, 0},
      {{1, 1, 1}, 2, 2},
  };
  for (const Case& c : cases) {
    engine::Random::force({c.draw});
    EXPECT_EQ(CommandMethod::RandArr(c.weights), c.expected) << "draw " << c.draw;
  }
}

TEST_F(RandArrTest, NoWeightGivesZero) {
  EXPECT_EQ(CommandMethod::RandArr(std::vector<int>{0, 0}), 0);
  // An empty list also gives 0, which is not a valid index into it, so a caller has to check for
  // emptiness itself.
  EXPECT_EQ(CommandMethod::RandArr({}), 0);
}

class LoadXmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("ormund_xml_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes `name`.xml and returns the path without the extension.
  std::string write(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / (name + ".xml")) << content;
    // LoadXML adds ".xml" itself, so it must be given the path without it.
    return (dir_ / name).string();
  }

  std::filesystem::path dir_;
};

TEST_F(LoadXmlTest, ReturnsInnerTextOfEachRootChild) {
  const std::string path = write("good", "<list><a>1</a><b>2</b><c><d>3</d>4</c></list>");
  engine::LogCapture log;
  // Each child of the root adds its whole inner text and a comma. For c the nested 3 and the
  // following 4 join into 34.
  EXPECT_EQ(CommandMethod::LoadXML(path), "1,2,34,");
  EXPECT_TRUE(log.contains("当前目录是：" + path));
  EXPECT_TRUE(log.contains("根元素是：list"));
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(LoadXmlTest, UnreadableFileLogsOneErrorNamingIt) {
  const std::string missing = (dir_ / "missing").string();
  const std::string malformed = write("broken", "<list><a>1</list>");
  for (const std::string& path : {missing, malformed}) {
    // A new capture for each path keeps the count of one error separate for the missing and the
    // malformed file. Both give nullopt, which a caller can tell apart from an empty text.
    engine::LogCapture log;
    EXPECT_EQ(CommandMethod::LoadXML(path), std::nullopt);
    const std::vector<std::string> errors = log.messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << path;
    EXPECT_NE(errors[0].find("\"" + path + ".xml\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("at offset"), std::string::npos) << errors[0];
  }
}

class SpriteAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  // Both stores must be emptied: an atlas left in the dictionary would be returned even after the
  // resources were cleared.
  static void reset() {
    CommandMethod::m_UISpriteAtlasDic.clear();
    engine::Resources::clear();
  }
  static engine::SpriteAtlasPtr makeAtlas(const std::string& name, const std::string& spriteName) {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    atlas->name = name;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = spriteName;
    // Sprites are looked up by map key, so the key and the sprite's own name are kept equal.
    atlas->sprites[spriteName] = sprite;
    return atlas;
  }
};

TEST_F(SpriteAtlasTest, KeepsFirstLoadedAtlas) {
  const engine::SpriteAtlasPtr first = makeAtlas("ui", "icon");
  engine::Resources::addAtlas("ui", first);
  ASSERT_EQ(CommandMethod::GetSpriteAtlas("ui"), first);
  // Replacing the resource has no effect on an atlas already fetched; it stays until the
  // dictionary is cleared.
  engine::Resources::addAtlas("ui", makeAtlas("ui", "other"));
  EXPECT_EQ(CommandMethod::GetSpriteAtlas("ui"), first);
}

TEST_F(SpriteAtlasTest, ReloadsAnAtlasThatWasMissing) {
  // A failed lookup must not be remembered, or the atlas added next would never be found.
  EXPECT_EQ(CommandMethod::GetSpriteAtlas("ui"), nullptr);
  const engine::SpriteAtlasPtr atlas = makeAtlas("ui", "icon");
  engine::Resources::addAtlas("ui", atlas);
  EXPECT_EQ(CommandMethod::GetSpriteAtlas("ui"), atlas);
}

TEST_F(SpriteAtlasTest, SpriteFromAtlasLogsWhetherAtlasWasMissing) {
  engine::Resources::addAtlas("ui", makeAtlas("ui", "icon"));
  engine::LogCapture log;
  const engine::SpritePtr sprite = CommandMethod::LoadSprite("ui", "icon");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "icon");
  EXPECT_EQ(CommandMethod::LoadSprite("none", "icon"), nullptr);
  // The logged flag answers "was the atlas missing", so False goes with the successful load and
  // True with the null sprite.
  EXPECT_TRUE(log.contains("ui..False"));
  EXPECT_TRUE(log.contains("none..True"));
}

TEST(TimerText, ClockTexts) {
  struct Case {
    int time;
    bool showHour;
    const char* expected;
  };
  // With hours, 40000 splits into 11 * 3600 + 6 * 60 + 40, giving 11:06:40. Without hours the
  // minutes aren't wrapped at 60, so 3725 becomes 62:05.
  const Case cases[] = {
      {0, true, "00:00:00"},     {0, false, "00:00"},       {35999, true, "09:59:59"},
      {36000, true, "10:00:00"}, {3725, true, "01:02:05"},  {40000, true, "11:06:40"},
      {599, true, "00:09:59"},   {600, true, "00:10:00"},   {3725, false, "62:05"},
      {65, false, "01:05"},      {600, false, "10:00"},     {9, false, "00:09"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimerTools::TimerIntToString(c.time, c.showHour), c.expected)
        << c.time << (c.showHour ? " with hours" : " without hours");
  }
}

TEST(TimerInterval, DifferenceGoesThroughFloat) {
  struct Case {
    std::int64_t max;
    std::int64_t min;
    int expected;
  };
  // A float holds 24 significant bits, so 16777217 (2^24 + 1) rounds to 16777216. Differences of
  // 2^40 either way don't fit an int and are clamped to its limits.
  const Case cases[] = {
      {10, 3, 7},
      {3, 10, -7},
      {16777217, 0, 16777216},
      {std::int64_t{1} << 40, 0, INT_MAX},
      {0, std::int64_t{1} << 40, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimerTools::GetSecondInterval(c.max, c.min), c.expected) << c.max << " - " << c.min;
  }
}

// Eight hours ahead of UTC all year, also in 1970.
class ShanghaiTime : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied because setenv may invalidate the pointer from getenv. An empty optional
    // means TZ was not set, so TearDown removes it instead of setting it to an empty text.
    if (const char* tz = std::getenv("TZ")) previous_ = tz;
    setenv("TZ", "Asia/Shanghai", 1);
    // The C library takes up the changed TZ here; TearDown does the same after restoring it.
    tzset();
  }
  void TearDown() override {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  // std::tm counts years from 1900 and months from 0, so 2024/01 is stored as 124 and 0. The
  // zeroed tm_isdst says that daylight saving is not in effect.
  static std::tm localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
  }

  std::optional<std::string> previous_;
};

TEST_F(ShanghaiTime, EpochInLocalTime) {
  engine::LogCapture log;
  // Second 0 is midnight UTC, which reads 08:00 at eight hours ahead. The same text is also
  // logged.
  EXPECT_EQ(TimerTools::UnixToDateTime(0), "1970/01/01 08:00:00:0000");
  EXPECT_TRUE(log.contains("1970/01/01 08:00:00:0000"));
  EXPECT_EQ(TimerTools::DateTimeToUnix(localTime(1970, 1, 1, 8, 0, 0)), 0);
}

TEST_F(ShanghaiTime, DateTimeToUnixRoundTrips) {
  const std::int64_t seconds = TimerTools::DateTimeToUnix(localTime(2024, 1, 1, 0, 0, 0));
  // Midnight in Shanghai is 16:00 UTC the day before, so this is 28800 less than 1704067200, the
  // value for midnight UTC.
  EXPECT_EQ(seconds, 1704038400);
  EXPECT_EQ(TimerTools::UnixToDateTime(seconds), "2024/01/01 00:00:00:0000");
  EXPECT_EQ(TimerTools::UnixToDateTime(TimerTools::DateTimeToUnix(localTime(2023, 12, 31, 23, 59, 59))),
            "2023/12/31 23:59:59:0000");
}

TEST_F(ShanghaiTime, NowMatchesSystemClock) {
  // The two clocks are read one after the other, so a second may tick over in between.
  EXPECT_NEAR(TimerTools::GetNowTime(), std::time(nullptr), 1);
}

TEST(TimerSameDay, ComparesCalendarDays) {
  struct Case {
    const char* first;
    const char* second;
    bool expected;
  };
  // Time of day and the choice of slash or dash don't matter, and the text UnixToDateTime produces
  // is accepted. The last two pairs share a day number but differ in month or year, so the full
  // date has to be compared.
  const Case cases[] = {
      {"2024/03/05 00:00:00", "2024/03/05 23:59:59", true},
      {"2024-03-05", "2024/03/05 10:00:00", true},
      {"1970/01/01 08:00:00:0000", "1970-01-01", true},
      {"2024/03/05 23:59:59", "2024/03/06 00:00:00", false},
      {"2024/02/05", "2024/03/05", false},
      {"2023/03/05", "2024/03/05", false},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    EXPECT_EQ(TimerTools::IsOneDay(c.first, c.second), c.expected) << c.first << " / " << c.second;
    EXPECT_EQ(log.count(LogLevel::Error), 0);
  }
}

TEST(TimerSameDay, TextThatIsNoDateLogsOneError) {
  struct Case {
    const char* first;
    const char* second;
    const char* bad;
  };
  // Refused are free text, hour 25, a day February lacks, and extra text after the date. The third
  // case passes the same bad date twice and still expects one error, so checking stops at the
  // first bad argument.
  const Case cases[] = {
      {"not a date", "2024/03/05", "not a date"},
      {"2024/03/05", "2024/03/05 25:00:00", "2024/03/05 25:00:00"},
      {"2024/02/30", "2024/02/30", "2024/02/30"},
      {"2024/03/05:12", "2024/03/05", "2024/03/05:12"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    // False also means "different days", so the logged error is what tells a caller that a text
    // could not be read.
    EXPECT_FALSE(TimerTools::IsOneDay(c.first, c.second)) << c.bad;
    const std::vector<std::string> errors = log.messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << c.bad;
    EXPECT_NE(errors[0].find(std::string("\"") + c.bad + "\""), std::string::npos) << errors[0];
  }
}

}  // namespace
