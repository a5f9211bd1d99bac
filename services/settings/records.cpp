#include "services/settings/records.h"

#include <algorithm>
#include <map>

#include "engine/platform/prefs.h"

namespace services {

namespace {

constexpr const char* kBestPower = "records_board_best_power";
constexpr const char* kRunsPlayed = "records_board_runs_played";
constexpr const char* kWinsPrefix = "records_board_wins_";  // + difficulty
constexpr const char* kHighestRound = "records_battle_highest_round";
constexpr const char* kLongestStreak = "records_battle_longest_streak";
constexpr const char* kCurrentStreak = "records_battle_current_streak";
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

// The best power reached since the last save; written once, not on every gain.
int& unsavedBestPower() {
  static int best = 0;
  return best;
}

std::string winsKey(int difficulty) { return kWinsPrefix + std::to_string(std::clamp(difficulty, 0, kTopDifficulty)); }

void raise(const char* key, int value) {
  if (value > engine::Prefs::getInt(key, 0)) engine::Prefs::setInt(key, value);
}

}  // namespace

int BoardRecords::winsAt(int difficulty) const { return engine::Prefs::getInt(winsKey(difficulty), 0); }

int BoardRecords::totalWins() const {
  int total = 0;
  for (int d = 0; d <= kTopDifficulty; ++d) total += winsAt(d);
  return total;
}

BoardRecords Records::board() {
  return {std::max(engine::Prefs::getInt(kBestPower, 0), unsavedBestPower()), engine::Prefs::getInt(kRunsPlayed, 0)};
}

BattleRecords Records::battle() {
  return {engine::Prefs::getInt(kHighestRound, 0), engine::Prefs::getInt(kLongestStreak, 0),
          engine::Prefs::getInt(kCurrentStreak, 0)};
}

LadderRecords Records::ladder() {
  return {engine::Prefs::getInt(kLadderHighestRound, 0), engine::Prefs::getInt(kLadderWins, 0),
          engine::Prefs::getInt(kLadderBestHealth, 0)};
}

void Records::boardRunStarted() {
  save();
  engine::Prefs::setInt(kRunsPlayed, engine::Prefs::getInt(kRunsPlayed, 0) + 1);
  changed();
}

void Records::boardPower(int power) {
  if (power <= board().bestPower) return;
  unsavedBestPower() = power;
  changed();
}

void Records::save() {
  raise(kBestPower, unsavedBestPower());
  unsavedBestPower() = 0;
}

void Records::boardWon(int difficulty) {
  save();
  engine::Prefs::setInt(winsKey(difficulty), engine::Prefs::getInt(winsKey(difficulty), 0) + 1);
  changed();
}

void Records::battleRoundWon(int round) {
  int streak = engine::Prefs::getInt(kCurrentStreak, 0) + 1;
  engine::Prefs::setInt(kCurrentStreak, streak);
  raise(kLongestStreak, streak);
  raise(kHighestRound, round);
  changed();
}

void Records::battleRoundLost() {
  engine::Prefs::setInt(kCurrentStreak, 0);
  changed();
}

std::string Records::boardSummary() {
  BoardRecords r = board();
  std::string wins;
  for (int d = 0; d <= kTopDifficulty; ++d)
    if (int n = r.winsAt(d)) wins += (wins.empty() ? "" : "、") + ("难度" + std::to_string(d) + "胜" + std::to_string(n) + "场");
  return "最高灵力 " + std::to_string(r.bestPower) + " · 胜场：" + (wins.empty() ? "0" : wins) + " · 局数 " +
         std::to_string(r.runsPlayed);
}

std::string Records::battleSummary() {
  BattleRecords r = battle();
  return "Best round won " + std::to_string(r.highestRoundWon) + " · longest streak " + std::to_string(r.longestStreak);
}

void Records::ladderRoundFought(int round) {
  raise(kLadderHighestRound, round);
  changed();
}

void Records::ladderWon(int healthLeft) {
  engine::Prefs::setInt(kLadderWins, engine::Prefs::getInt(kLadderWins, 0) + 1);
  raise(kLadderBestHealth, healthLeft);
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
