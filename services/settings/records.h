#pragma once
// The player's records, kept in the preference store beside the settings.
// Each is saved the moment it is earned and merged by what it means, so a
// second instance on the same folder neither loses nor lowers any of them:
// counts add up, bests keep the higher, wins are counted per difficulty.
#include <functional>
#include <map>
#include <string>

namespace services {

struct BoardRecords {
  int bestPower = 0;
  int runsPlayed = 0;
  std::map<int, int> wins;           // by the difficulty the run was played at
  int winsAt(int difficulty) const;
  int totalWins() const;
};

struct BattleRecords {
  int highestRoundWon = 0;
  int longestStreak = 0;  // rounds won one after another within a run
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
  static void boardPower(int power);
  static void boardWon(int difficulty);
  // A streak is this instance's run's own: another instance's rounds neither extend nor break it.
  static void battleRunStarted();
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
