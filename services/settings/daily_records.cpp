#include "services/settings/daily_records.h"

#include <ctime>

#include "engine/platform/prefs.h"
#include "engine/replay/run_log.h"

namespace services {

namespace {

std::string key(const std::string& game, const char* what) { return "daily_" + game + "_" + what; }
// Each day's best is a key of its own: a best is merged as the higher, which a
// new day must not inherit.
std::string bestKey(const std::string& game, int day) { return "daily_" + game + "_best_" + std::to_string(day); }

}  // namespace

int DailyRecords::dayBefore(int day) {
  std::tm date{};
  date.tm_year = day / 10000 - 1900;
  date.tm_mon = day / 100 % 100 - 1;
  date.tm_mday = day % 100 - 1;  // mktime carries the 0th into the month before
  date.tm_hour = 12;
  std::mktime(&date);
  return (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

DailyRecord DailyRecords::of(const std::string& game, int today) {
  const int last = engine::Prefs::getInt(key(game, "day"), 0);
  DailyRecord r;
  r.playedToday = last == today;
  r.best = r.playedToday ? engine::Prefs::getInt(bestKey(game, today), 0) : 0;
  r.streak = r.playedToday || last == dayBefore(today) ? engine::Prefs::getInt(key(game, "streak"), 0) : 0;
  return r;
}

void DailyRecords::played(const std::string& game, int day) {
  const int last = engine::Prefs::getInt(key(game, "day"), 0);
  if (last == day) return;
  const int streak = last == dayBefore(day) ? engine::Prefs::getInt(key(game, "streak"), 0) + 1 : 1;
  using engine::PrefsMerge;
  engine::Prefs::change({{key(game, "day"), PrefsMerge::Replace, day},
                         {key(game, "streak"), PrefsMerge::Replace, streak},
                         {bestKey(game, last), PrefsMerge::Remove, 0}});
}

void DailyRecords::noteResult(int value) {
  const engine::RunLog* runs = engine::RunLog::currentOrNull();
  if (!runs || !runs->active() || !runs->counts()) return;
  const std::int64_t* day = runs->record().setting("daily");
  if (!day) return;
  const std::string& game = runs->record().game;
  // An older day's challenge continued after a newer one was begun: that day is over.
  if (*day < engine::Prefs::getInt(key(game, "day"), 0)) return;
  played(game, static_cast<int>(*day));
  if (value > engine::Prefs::getInt(bestKey(game, static_cast<int>(*day)), 0))
    engine::Prefs::raiseInt(bestKey(game, static_cast<int>(*day)), value);
}

}  // namespace services
