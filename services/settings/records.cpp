/*
 * Sends each result to the preference store with the merge that suits it, then calls the listeners
 * through changed(). The reading methods build their structs from the store at each call; only the
 * running streak and the listeners live in memory. Results of a run that counts() rejects are
 * dropped before anything is stored here. The board's power and the rounds won also go to
 * DailyRecords, which makes its own check of the run.
 */
#include "services/settings/records.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/platform/prefs.h"
#include "engine/replay/run_log.h"
#include "services/settings/daily_records.h"

namespace services {

namespace {

using engine::Prefs;
using engine::PrefsMerge;

constexpr const char* kBestPower = "records_board_best_power";
constexpr const char* kRunsPlayed = "records_board_runs_played";
constexpr const char* kWinsPrefix = "records_board_wins_";  // + difficulty
constexpr const char* kHighestRound = "records_battle_highest_round";
constexpr const char* kLongestStreak = "records_battle_longest_streak";
constexpr const char* kLadderHighestRound = "records_ladder_highest_round";
constexpr const char* kLadderWins = "records_ladder_wins";
constexpr const char* kLadderBestHealth = "records_ladder_best_health";
// Difficulties are counted up to here; higher ones are counted here too.
constexpr int kTopDifficulty = 99;

std::map<int, std::function<void()>>& listeners() {
  static std::map<int, std::function<void()>> all;
  return all;
}

void changed() {
  auto copy = listeners();  // a listener may remove itself
  for (auto& [id, listener] : copy) listener();
}

// Clamping keeps the set of keys bounded: difficulty 120 is counted under "records_board_wins_99"
// and -3 under "records_board_wins_0".
std::string winsKey(int difficulty) { return kWinsPrefix + std::to_string(std::clamp(difficulty, 0, kTopDifficulty)); }

// The rounds won in a row so far in this instance's run.
int currentStreak = 0;

// A replayed run's results are not the player's.
bool counts() {
  // Without a run log nothing can be a replay, so the result counts.
  const engine::RunLog* runs = engine::RunLog::currentOrNull();
  return !runs || runs->counts();
}

}  // namespace

int BoardRecords::winsAt(int difficulty) const {
  auto it = wins.find(difficulty);
  return it == wins.end() ? 0 : it->second;
}

int BoardRecords::totalWins() const {
  // Summed in a wider type, since several large counts could overflow an int; the result then
  // stops at the int's maximum.
  long long total = 0;
  for (auto& [difficulty, count] : wins) total += count;
  return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

BoardRecords Records::board() {
  BoardRecords records{Prefs::getInt(kBestPower, 0), Prefs::getInt(kRunsPlayed, 0), {}};
  // The difficulty is read back from the end of each key: "records_board_wins_12" gives 12. A key
  // with no digits there, with other characters after them, or with a number above kTopDifficulty
  // is skipped.
  for (const std::string& key : Prefs::keys(kWinsPrefix)) {
    const char* digits = key.c_str() + std::char_traits<char>::length(kWinsPrefix);
    int difficulty = -1;
    const auto [end, error] = std::from_chars(digits, key.c_str() + key.size(), difficulty);
    if (error == std::errc() && *end == '\0' && difficulty >= 0 && difficulty <= kTopDifficulty)
      records.wins[difficulty] = Prefs::getInt(key, 0);
  }
  return records;
}

BattleRecords Records::battle() {
  return {Prefs::getInt(kHighestRound, 0), Prefs::getInt(kLongestStreak, 0)};
}

LadderRecords Records::ladder() {
  return {Prefs::getInt(kLadderHighestRound, 0), Prefs::getInt(kLadderWins, 0), Prefs::getInt(kLadderBestHealth, 0)};
}

void Records::boardRunStarted() {
  if (!counts()) return;
  Prefs::addInt(kRunsPlayed, 1);
  changed();
}

void Records::boardPower(int power) {
  // Comes before the early return, because a power below the all-time best can still be the best
  // of the day.
  DailyRecords::noteResult(power);
  if (!counts() || power <= Prefs::getInt(kBestPower, 0)) return;
  // The comparison above spares a needless write and call of the listeners; raising instead of
  // setting matters when another instance has stored a higher value since.
  Prefs::raiseInt(kBestPower, power);
  changed();
}

void Records::boardWon(int difficulty) {
  if (!counts()) return;
  Prefs::addInt(winsKey(difficulty), 1);
  changed();
}

// Must be called before the first round of a run, or the wins of the run before would carry on
// into its streak.
void Records::battleRunStarted() { currentStreak = 0; }

void Records::battleRoundWon(int round) {
  DailyRecords::noteResult(round);
  if (!counts()) return;
  // The minimum is taken before the addition, so a full counter stays at the int's maximum instead
  // of overflowing.
  currentStreak = std::min(currentStreak, std::numeric_limits<int>::max() - 1) + 1;
  Prefs::change({{kLongestStreak, PrefsMerge::Highest, currentStreak}, {kHighestRound, PrefsMerge::Highest, round}});
  changed();
}

void Records::battleRoundLost() {
  if (!counts()) return;
  // Only the running count is cleared. After three wins, a loss and two wins the stored longest
  // streak is still 3.
  currentStreak = 0;
  changed();
}

std::string Records::boardSummary() {
  BoardRecords r = board();
  // Difficulty:wins for each difficulty won, under a name that says so.
  std::string wins;
  // Difficulties with a count of zero are left out. Three wins at 2 and one at 5 give " 2:3 5:1";
  // if nothing is left, the summary shows a plain zero.
  for (auto& [difficulty, count] : r.wins)
    if (count) wins += " " + std::to_string(difficulty) + ":" + std::to_string(count);
  return "最高灵力 " + std::to_string(r.bestPower) + (wins.empty() ? " · 胜场 0" : " · 各难度胜场" + wins) + " · 局数 " +
         std::to_string(r.runsPlayed);
}

std::string Records::battleSummary() {
  BattleRecords r = battle();
  return "Best round won " + std::to_string(r.highestRoundWon) + " · longest streak " + std::to_string(r.longestStreak);
}

void Records::ladderRoundFought(int round) {
  if (!counts()) return;
  Prefs::raiseInt(kLadderHighestRound, round);
  changed();
}

void Records::ladderWon(int healthLeft) {
  if (!counts()) return;
  Prefs::change({{kLadderWins, PrefsMerge::Add, 1}, {kLadderBestHealth, PrefsMerge::Highest, healthLeft}});
  changed();
}

std::string Records::ladderSummary() {
  LadderRecords r = ladder();
  return "Furthest round " + std::to_string(r.highestRound) + " · won " + std::to_string(r.wins) +
         " · best health left " + std::to_string(r.bestHealth);
}

int Records::addListener(std::function<void()> listener) {
  static int next = 1;
  listeners()[next] = std::move(listener);
  return next++;
}

void Records::removeListener(int id) { listeners().erase(id); }

}  // namespace services
