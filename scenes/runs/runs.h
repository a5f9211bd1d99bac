#pragma once
// What the program knows of runs beyond the one in play: the program and rules
// a record must match, what the next game scene plays (a fresh run, today's
// challenge, a run to continue or to watch), and where records are kept.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/replay/run_record.h"

namespace Ormund::runs {

// The scenes that play runs.
inline constexpr const char* kBoardGame = "Main";
inline constexpr const char* kBattleGame = "AutoBattler";
bool playsRuns(const std::string& scene);

// The auto-battler's way of playing (services::BattleWay) as a run's setting;
// a record kept before there were ways was played Endless.
inline constexpr const char* kBattleWaySetting = "battle_way";

// "ormund 0.1.0": named in every record and in refusals.
std::string buildName();
// What a game's rules are: its data files, the game step and the revision of
// the code's rules, hashed. Raise kRulesRevision with any change that plays
// a recorded run differently; records of other rules are refused.
inline constexpr int kRulesRevision = 1;
std::uint64_t rulesIdentity(const std::string& game);
// Whether this build can play `record` again; if not, why (for the player).
bool playable(const engine::RunRecord& record, std::string& reason);

// Today's challenge: one seed per game and day, the same for every player.
std::uint64_t dailySeed(int day, const std::string& game);
// The local date as yyyymmdd.
int today();

struct NextRun {
  enum class Kind { Fresh, Daily, Continue, Watch };
  Kind kind = Kind::Fresh;
  engine::RunRecord record;  // Continue and Watch
  int speed = 1;             // Watch: game steps for every one at its pace; 0: at once
  int day = 0;               // Daily: the date as yyyymmdd
};
// What the next game scene plays; a Continue or Watch of another game, or
// none asked for, is a fresh run.
void setNext(NextRun next);
NextRun takeNext(const std::string& game);

// The record of the run in play, in the preferences folder ("" without one).
std::string inPlayPath();

// The run left in play when the program last stopped (window closed, app
// killed, page discarded), read from its record. One that cannot be played
// again (damaged, cut short, of other rules) is refused with the reason, kept
// aside for a bug report, and not offered again.
struct SavedRun {
  bool offered = false;
  engine::RunRecord record;
  std::string refusal;
};
SavedRun readSavedRun();
// The game of the run the start screen offers to continue, or "".
const std::string& offeredRun();
void setOfferedRun(std::string game);
// Where a refused record is kept.
std::string refusedPath();
// Hands the run in play over to the player as a file (in the page, a
// download and a link too); what to tell them. The program's exporter writes
// it beside the progress, in a folder of its own.
std::string exportRun();
using Exporter = std::function<std::string(const std::string& fileName, const std::string& bytes)>;
void setExporter(Exporter exporter);

// `--record FILE`: every run is also written there as it is played.
void setRecordFile(std::string path);
const std::string& recordFile();

}  // namespace Ormund::runs
