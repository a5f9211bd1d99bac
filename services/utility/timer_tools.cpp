/*
 * Converts between calendar times and seconds by reading the local wall clock as if it were UTC
 * and subtracting the same reading of instant 0. Both directions use localEpoch, so they undo each
 * other only while they share it. The parsing helpers serve IsOneDay, and they accept the text
 * that UnixToDateTime writes.
 */
#include "services/utility/timer_tools.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <iostream>
#include <optional>

#include "engine/platform/log.h"

namespace Ormund {

namespace {

// Seconds of a wall-clock time counted as if it were UTC; differences of these
// are the "local" seconds the clock operations work in.
std::int64_t wallSeconds(std::tm time) { return timegm(&time); }

// The result is the instant plus the zone's offset at that moment: where local time was eight
// hours ahead of UTC, instant 0 reads 08:00 and gives 28800.
std::int64_t localWallSeconds(std::time_t instant) {
  std::tm local{};
  localtime_r(&instant, &local);
  return wallSeconds(local);
}

std::int64_t localEpoch() { return localWallSeconds(0); }

std::string formatDateTime(const std::tm& time) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", time.tm_year + 1900,
                time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  return text;
}

bool isFractionOrEnd(const char* rest) {
  if (*rest == '\0') return true;
  // Reading rest[1] is within the text, since *rest is not the terminator here. So ":0000" and
  // ".5" pass, while a lone ":" fails.
  if ((*rest != ':' && *rest != '.') || !std::isdigit(static_cast<unsigned char>(rest[1]))) return false;
  for (++rest; *rest != '\0'; ++rest) {
    if (!std::isdigit(static_cast<unsigned char>(*rest))) return false;
  }
  return true;
}

std::optional<std::tm> parseDate(const std::string& text) {
  struct Format {
    const char* pattern;
    bool withTime;
  };
  static constexpr Format formats[] = {
      {"%Y/%m/%d %H:%M:%S", true}, {"%Y-%m-%d %H:%M:%S", true},
      {"%Y/%m/%d", false},         {"%Y-%m-%d", false},
  };
  for (const Format& format : formats) {
    // Cleared for each format, because strptime may fill some fields before it fails.
    std::tm date{};
    const char* rest = strptime(text.c_str(), format.pattern, &date);
    if (rest == nullptr || (format.withTime ? !isFractionOrEnd(rest) : *rest != '\0')) continue;
    // strptime takes 31 for any month; a day that timegm carries over is no date.
    std::tm normalized = date;
    // timegm rewrites the copy: 2023/02/30 becomes 2 March, and day 2 differs from 30, so the text
    // is refused.
    timegm(&normalized);
    if (normalized.tm_mday != date.tm_mday) return std::nullopt;
    return date;
  }
  return std::nullopt;
}

std::optional<std::tm> parseDateOrReport(const std::string& text) {
  std::optional<std::tm> date = parseDate(text);
  if (!date) engine::Log::error("IsOneDay: \"" + text + "\" is not a date");
  return date;
}

std::string withLeadingZero(int value, bool pad) { return (pad ? "0" : "") + std::to_string(value); }

}  // namespace

std::int64_t TimerTools::GetNowTime() { return localWallSeconds(std::time(nullptr)) - localEpoch(); }

int TimerTools::GetSecondInterval(std::int64_t timestapMax, std::int64_t timestapMin) {
  constexpr double intLimit = 2147483648.0;
  // Through a float on purpose: gaps above 2^24 s lose precision, as they always have.
  const double difference = static_cast<float>(timestapMax - timestapMin);
  // Checked before the cast, as converting a double outside the int range is undefined. A gap of
  // 2147483600 already rounds to 2147483648 as a float and gives INT_MAX.
  if (difference >= intLimit) return INT_MAX;
  if (difference < -intLimit) return INT_MIN;
  return static_cast<int>(difference);
}

std::string TimerTools::TimerIntToString(int time, bool showHour) {
  const int seconds = time % 60;
  if (showHour) {
    // 35999 is 9:59:59, the last time with a one-digit hour. 3725 gives "01:02:05" here and
    // "62:05" without hours.
    return withLeadingZero(time / 3600, time <= 35999) + ":" +
           withLeadingZero(time % 3600 / 60, time % 3600 <= 599) + ":" +
           withLeadingZero(seconds, seconds <= 9);
  }
  return withLeadingZero(time / 60, time < 600) + ":" + withLeadingZero(seconds, seconds < 10);
}

bool TimerTools::IsOneDay(const std::string& DateTime1, const std::string& DateTime2) {
  const std::optional<std::tm> first = parseDateOrReport(DateTime1);
  if (!first) return false;
  const std::optional<std::tm> second = parseDateOrReport(DateTime2);
  if (!second) return false;
  engine::Log::debug(formatDateTime(*first) + ".." + formatDateTime(*second) + "---" +
                    std::to_string(first->tm_mday) + ".." + std::to_string(second->tm_mday));
  // Only the calendar fields count, so 00:00:00 and 23:59:59 of one date match.
  return first->tm_year == second->tm_year && first->tm_mon == second->tm_mon &&
         first->tm_mday == second->tm_mday;
}

std::int64_t TimerTools::DateTimeToUnix(const std::tm& dateTime) {
  std::cout << std::endl;
  return wallSeconds(dateTime) - localEpoch();
}

std::string TimerTools::UnixToDateTime(std::int64_t unixTimeStamp) {
  const std::time_t wall = localEpoch() + unixTimeStamp;
  std::tm time{};
  // The offset is already in `wall`, so gmtime_r only splits it into fields; localtime_r would add
  // the offset a second time.
  gmtime_r(&wall, &time);
  const std::string text = formatDateTime(time) + ":0000";
  engine::Log::debug(text);
  return text;
}

}  // namespace Ormund
