/*
 * Keeps one process-wide state of what to play next and where to write it, and decides whether a
 * stored record may be played again. A run passes from one scene to the next through setNext and
 * takeNext. At start readSavedRun decodes the record left in play and checks it with playable,
 * which compares its rules hash with the one worked out here. exportRun sends the current log
 * through whichever exporter is set.
 */
#include "scenes/runs/runs.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "board_game/board_data.h"
#include "engine/loop/engine.h"
#include "engine/platform/data_reader.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"
#include "scenes/auto_battler/battle_data.h"

namespace Ormund::runs {

namespace {

// Beside the progress, or in the current folder where there is none.
std::string saveBeside(const std::string& fileName, const std::string& bytes) {
  const std::string& prefs = engine::Prefs::path();
  const std::filesystem::path folder = prefs.empty() ? std::filesystem::path(".") : std::filesystem::path(prefs).parent_path() / "runs";
  engine::PrefsProblem problem;
  if (!engine::makePrefsFolder(folder.string(), problem) ||
      !engine::replacePrefsFile((folder / fileName).string(), bytes, problem))
    return "The run could not be saved: " + problem.text();
  std::error_code ec;
  std::string shown = std::filesystem::absolute(folder, ec).lexically_normal().string();
  if (const char* home = std::getenv("HOME"); home && *home && shown.rfind(home, 0) == 0) shown = "~" + shown.substr(std::strlen(home));
  return "Saved: " + fileName + "\nin " + shown;
}

struct State {
  NextRun next;
  std::string recordFile;
  std::string offered;
  Exporter exporter = saveBeside;
};

State& state() {
  static State s;
  return s;
}

// Fills sixteen digits from the right, four bits at a time, so leading zeros stay: 42 gives
// 000000000000002a.
std::string hex(std::uint64_t v) {
  static const char* digits = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = digits[v & 15];
  return out;
}

}  // namespace

bool playsRuns(const std::string& scene) { return scene == kBoardGame || scene == kBattleGame; }

std::string buildName() { return std::string("ormund ") + ORMUND_VERSION; }

// Each hash is the start of the next, so the result depends on the game, the revision, the step
// and the files in this order. Reordering or adding any of them makes existing records unplayable.
std::uint64_t rulesIdentity(const std::string& game) {
  std::uint64_t hash = engine::hashBytes(game);
  hash = engine::hashBytes(std::to_string(kRulesRevision), hash);
  // The bits of the step are hashed, not a rounded text of it, so the slightest change to it gives
  // other rules.
  std::uint32_t step = 0;
  std::memcpy(&step, &engine::kGameStep, sizeof step);
  hash = engine::hashBytes(std::to_string(step), hash);
  static const std::vector<const char*> boardFiles{kPieceKindsFile, kLevelTiersFile};
  static const std::vector<const char*> battleFiles{battle_scene::kUnitsFile, battle_scene::kRostersFile,
                                                    battle_scene::kSynergiesFile};
  for (const char* file : game == kBoardGame ? boardFiles : battleFiles) {
    try {
      hash = engine::hashBytes(engine::readDataFile(file), hash);
    } catch (const std::exception&) {
      hash = engine::hashBytes(file, hash);  // the scene itself will refuse to build
    }
  }
  return hash;
}

// The game is checked first, since rulesIdentity would take any name but the board game's for the
// battle's. `reason` is written only on refusal.
bool playable(const engine::RunRecord& record, std::string& reason) {
  if (!playsRuns(record.game)) {
    reason = "it is of a game this build does not have (\"" + record.game + "\")";
    return false;
  }
  if (record.rules != rulesIdentity(record.game)) {
    reason = "it was played by " + (record.build.empty() ? std::string("another build") : record.build) +
             " with other rules (" + hex(record.rules) + ", this build's are " + hex(rulesIdentity(record.game)) + ")";
    return false;
  }
  return true;
}

std::uint64_t dailySeed(int day, const std::string& game) {
  return engine::hashBytes("daily " + game + " " + std::to_string(day));
}

int today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 is 124, 2 and 5, giving 20240305.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

void setNext(NextRun next) { state().next = std::move(next); }

// Empties the slot before looking at the request, so it is played once at most, even when it is
// dropped for being another game's. Fresh and Daily pass unchecked, as they need no record.
NextRun takeNext(const std::string& game) {
  NextRun next = std::move(state().next);
  state().next = {};
  const bool recorded = next.kind == NextRun::Kind::Continue || next.kind == NextRun::Kind::Watch;
  if (recorded && next.record.game != game) return {};
  return next;
}

std::string inPlayPath() {
  const std::string& prefs = engine::Prefs::path();
  if (prefs.empty()) return {};
  return (std::filesystem::path(prefs).parent_path() / "run_in_play.ormrun").string();
}

std::string refusedPath() {
  const std::string inPlay = inPlayPath();
  return inPlay.empty() ? inPlay : (std::filesystem::path(inPlay).parent_path() / "run_refused.ormrun").string();
}

SavedRun readSavedRun() {
  SavedRun saved;
  const std::string path = inPlayPath();
  if (path.empty()) return saved;
  const engine::FileText file = engine::readPrefsFile(path);
  if (file.status == engine::FileText::Status::Absent) return saved;
  std::string reason = file.reason;
  // A finished run skips the rules check: it is accepted silently, just not offered. When reading
  // fails, `reason` keeps what the reader said; otherwise the decoder and playable are given it to
  // fill in.
  if (file.status == engine::FileText::Status::Read && engine::decodeRecord(file.text, saved.record, reason) &&
      (saved.record.over || playable(saved.record, reason))) {
    saved.offered = !saved.record.over;
    return saved;
  }
  saved.refusal = reason;
  engine::Log::warning("the run left in play cannot be continued: " + reason + " (kept as " + refusedPath() + ")");
  // Put aside, and an empty record in its place: refused once, not at every start.
  engine::PrefsProblem problem;
  // Only a file that was read has bytes to keep. The copy is made before the original is
  // overwritten below.
  if (file.status == engine::FileText::Status::Read) engine::replacePrefsFile(refusedPath(), file.text, problem);
  // Marked as over, this record passes the test above at the next start, with nothing offered or
  // refused.
  engine::RunRecord nothing;
  nothing.over = true;
  if (!engine::replacePrefsFile(path, engine::encodeRecord(nothing), problem))
    engine::Log::error("cannot put the refused run aside: " + problem.text());
  return saved;
}

const std::string& offeredRun() { return state().offered; }
void setOfferedRun(std::string game) { state().offered = std::move(game); }

std::string exportRun() {
  const engine::RunLog* log = engine::RunLog::currentOrNull();
  if (!log || !log->active()) return "There is no run to save.";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return state().exporter(log->record().game + "-" + stamp + ".ormrun", engine::encodeRecord(log->record()));
}

// An empty function restores the default, so exportRun has one to call at all times.
void setExporter(Exporter exporter) { state().exporter = exporter ? std::move(exporter) : saveBeside; }

void setRecordFile(std::string path) { state().recordFile = std::move(path); }
const std::string& recordFile() { return state().recordFile; }

}  // namespace Ormund::runs
