#pragma once
// Today's challenge of each game (named by its scene): the best result of
// the day and the streak of days in a row on which it was played, kept in
// the preference store beside the records.
#include <string>

namespace services {

struct DailyRecord {
  bool playedToday = false;
  int best = 0;    // today's
  int streak = 0;  // days in a row up to today or yesterday
};

class DailyRecords {
 public:
  static DailyRecord of(const std::string& game, int today);
  // The challenge of `day` is begun.
  static void played(const std::string& game, int day);
  // A result of the run in play (the power reached, a round won): kept as the
  // day's best when the run is that day's challenge and the player's own.
  static void noteResult(int value);
  // The day before a yyyymmdd date.
  static int dayBefore(int day);
};

}  // namespace services
