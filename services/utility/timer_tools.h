#pragma once
// Dates, Unix seconds and clock texts. Unix seconds here count from
// 1970-01-01 00:00:00 UTC seen in the device's time zone, and are computed
// on local wall-clock times (a daylight-saving shift since 1970 is not
// corrected for).
//
// A date and time is a `std::tm` holding a local calendar time: tm_year,
// tm_mon, tm_mday, tm_hour, tm_min and tm_sec are read (out-of-range values
// carry over); tm_wday, tm_yday and tm_isdst are ignored.
#include <cstdint>
#include <ctime>
#include <string>

namespace Ormund {

class TimerTools {
 public:
  TimerTools() = delete;

  static std::int64_t GetNowTime();
  // The difference goes through a float: above 16,777,216 it loses precision.
  // A difference beyond the int range gives the nearest int limit.
  static int GetSecondInterval(std::int64_t timestapMax, std::int64_t timestapMin);
  // "HH:mm:ss" or, without hours, "mm:ss" with minutes not capped at 59.
  static std::string TimerIntToString(int time, bool showHour);
  // Whether both texts name the same calendar day. Accepts "yyyy/MM/dd" and
  // "yyyy-MM-dd", each optionally followed by " HH:mm:ss" and then by ":ffff"
  // or ".fff" (the text of UnixToDateTime). A text that is not a date logs one
  // error and gives false.
  static bool IsOneDay(const std::string& DateTime1, const std::string& DateTime2);
  static std::int64_t DateTimeToUnix(const std::tm& dateTime);
  // "yyyy/MM/dd HH:mm:ss:ffff" in local time; also logged.
  static std::string UnixToDateTime(std::int64_t unixTimeStamp);
};

}  // namespace Ormund
