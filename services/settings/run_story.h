#pragma once
// What a finished run was, as its summary and the run history tell it: for
// the board game, the power at the end of every year, the tolls taken, the
// goal and the pieces that gained most; for the auto-battler, every round's
// result with the gold it began with and the health left after it, and the
// strongest units at the end. Kept as JSON; reading checks every field.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/settings/game_settings.h"

namespace services {

// Longer runs keep their first this many years or rounds.
inline constexpr std::size_t kStoryPoints = 400;
inline constexpr std::size_t kStoryNames = 3;

struct BoardStory {
  struct Toll {
    int year = 0;
    int amount = 0;
    bool operator==(const Toll&) const = default;
  };
  struct Piece {
    std::string name;  // its skills, or its title when it has none
    int gained = 0;    // power it grew by in the run
    int power = 0;     // power it ended with
    bool operator==(const Piece&) const = default;
  };
  int difficulty = 0;
  int goal = 0;  // the power that wins
  bool won = false;
  int endYear = 0;         // the year the run was won or lost in
  std::vector<int> power;  // at the end of each year, before its toll; then where the run ended
  std::vector<Toll> tolls;
  std::vector<Piece> pieces;  // the ones that gained most, most first
  bool operator==(const BoardStory&) const = default;
};

struct BattleStory {
  enum class Outcome { Won, Lost, Left };
  enum class Result { Won, Lost, Draw };
  struct Round {
    Result result = Result::Draw;
    int gold = 0;    // on hand as the round began
    int health = 0;  // left after it (the Ladder)
    bool operator==(const Round&) const = default;
  };
  struct Unit {
    std::string name;
    int stars = 1;
    bool operator==(const Unit&) const = default;
  };
  BattleWay way = BattleWay::Endless;
  Outcome outcome = Outcome::Left;
  int startingHealth = 0;  // the Ladder's, 0 in the endless game
  std::vector<Round> rounds;
  std::vector<Unit> strongest;  // strongest first
  int roundsWon() const;
  bool operator==(const BattleStory&) const = default;
};

nlohmann::json ToJson(const BoardStory& story);
nlohmann::json ToJson(const BattleStory& story);
// Throws engine::DataError naming `file`, the entry and the field.
BoardStory BoardStoryFromJson(const nlohmann::json& value, const std::string& file, const std::string& entry);
BattleStory BattleStoryFromJson(const nlohmann::json& value, const std::string& file, const std::string& entry);

}  // namespace services
