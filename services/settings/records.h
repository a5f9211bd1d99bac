#pragma once
// The player's records, kept in the preference store beside the settings.
#include <functional>
#include <string>

namespace services {

struct BoardRecords {
  int bestPower = 0;
  int runsPlayed = 0;
  int winsAt(int difficulty) const;  // wins of runs played at that difficulty
  int totalWins() const;
};

struct BattleRecords {
  int highestRoundWon = 0;
  int longestStreak = 0;
  int currentStreak = 0;
};

class Records {
 public:
  static BoardRecords board();
  static BattleRecords battle();

  static void boardRunStarted();
  // Power changes often: the best is kept in memory and stored by save().
  static void boardPower(int power);
  // Stores what is only in memory (at the end of a run and when a scene goes).
  static void save();
  static void boardWon(int difficulty);
  static void battleRoundWon(int round);
  static void battleRoundLost();

  // One line per game, in the game's own language, for the start screen and the end panels.
  static std::string boardSummary();
  static std::string battleSummary();

  // Told after every change, so shown records follow.
  static int addListener(std::function<void()> listener);
  static void removeListener(int id);
};

}  // namespace services
