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

// The auto-battler's Ladder, kept apart from the endless game's.
struct LadderRecords {
  int highestRound = 0;  // the furthest round fought
  int wins = 0;          // Ladders won
  int bestHealth = 0;    // the most health left at a win
};

class Records {
 public:
  static BoardRecords board();
  static BattleRecords battle();
  static LadderRecords ladder();

  static void boardRunStarted();
  // Power changes often: the best is kept in memory and stored by save().
  static void boardPower(int power);
  // Stores what is only in memory (at the end of a run and when a scene goes).
  static void save();
  static void boardWon(int difficulty);
  static void battleRoundWon(int round);
  static void battleRoundLost();
  static void ladderRoundFought(int round);
  static void ladderWon(int healthLeft);

  // One line per game, in the game's own language, for the start screen and the end panels.
  static std::string boardSummary();
  static std::string battleSummary();
  static std::string ladderSummary();

  // Told after every change, so shown records follow.
  static int addListener(std::function<void()> listener);
  static void removeListener(int id);
};

}  // namespace services
