/*
 * Stores ended runs as JSON objects with an id, an end time and a story, in one list per game. An
 * added run is queued in unsaved(), and writeUnsaved() then takes the lock, loads and checks the
 * file, joins the queue to it, trims the lists and replaces the file. The queue is emptied only
 * after that has worked, so a run that failed to save goes along with the next one. Reading takes
 * no lock but joins the queue too, so unsaved runs are shown. Without a path the same steps work
 * on memory().
 */
#include "services/settings/run_history.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>
#include <set>

#include "engine/platform/data_reader.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"
#include "engine/replay/run_log.h"

namespace services {

namespace {

using nlohmann::json;

constexpr const char* kBoard = "board";
constexpr const char* kBattle = "battle";

std::function<std::int64_t()>& clock() {
  static std::function<std::int64_t()> now = [] { return std::int64_t(std::time(nullptr)); };
  return now;
}

// Without a preferences folder the history lives as long as the program.
json& memory() {
  static json kept = json::object();
  return kept;
}

// Sixteen hex digits from 64 bits, filled from the last digit backwards. The time is mixed in so
// that programs whose random_device yields the same numbers still differ when their clocks do.
std::string newId() {
  std::random_device device;
  std::uint64_t bits = (std::uint64_t(device()) << 32) ^ device() ^ std::uint64_t(clock()());
  static const char* digits = "0123456789abcdef";
  std::string id(16, '0');
  for (int i = 15; i >= 0; --i, bits >>= 4) id[std::size_t(i)] = digits[bits & 15];
  return id;
}

// Each problem once: the history is read whenever it is shown.
void warnOnce(const std::string& problem) {
  static std::set<std::string> told;
  if (told.insert(problem).second) engine::Log::warning("Run history: " + problem + "; that run is left out");
}

// The entries of one game that read well, as they were stored.
json readable(const json& doc, const char* game, const std::string& file, bool& damaged) {
  // A game missing from the document is just empty, not damage. The flag is set here but never
  // cleared, so one flag can gather the findings of both games.
  json kept = json::array();
  if (!doc.contains(game)) return kept;
  const json& list = doc[game];
  if (!list.is_array()) {
    warnOnce(file + ": '" + game + "' is not a list");
    damaged = true;
    return kept;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string name = std::string(game) + " run " + std::to_string(i + 1);
    // Each entry has its own try, so a bad one costs only itself. The parsed story is thrown away:
    // reading it is the check, and it spares runs() from meeting a stored entry that does not
    // parse.
    try {
      const engine::DataEntry entry(file, name, list[i]);
      entry.text("id");
      const json& ended = entry.field("ended");
      if (!ended.is_number_integer() || ended.get<std::int64_t>() < 0) entry.fail("ended", "expected a time in seconds");
      if (game == std::string(kBoard))
        BoardStoryFromJson(entry.field("story"), file, name);
      else
        BattleStoryFromJson(entry.field("story"), file, name);
      kept.push_back(list[i]);
    } catch (const engine::DataError& e) {
      warnOnce(e.what());
      damaged = true;
    }
  }
  return kept;
}

struct Stored {
  json doc = json::object();
  std::string text;      // what the file held
  bool damaged = false;  // something was left out: keep a copy before writing over it
  bool unusable = false;  // not a regular file: set it aside first
  bool refused = false;  // the system will not read it: leave it alone
};

Stored load(const std::string& file) {
  Stored stored;
  // With an empty path this copy of memory() stays in use and passes the same checks as a file
  // would.
  json doc = memory();
  if (!file.empty()) {
    engine::FileText disk = engine::readPrefsFile(file);
    using Status = engine::FileText::Status;
    if (disk.status != Status::Read) {
      if (disk.status != Status::Absent) warnOnce(file + " cannot be read (" + disk.reason + ")");
      stored.unusable = disk.status == Status::Unusable;
      stored.refused = disk.status == Status::Unreadable;
      // Both lists exist even when nothing was read, so callers can append at once. An absent file
      // sets no flag, and the next save simply creates it.
      for (const char* game : {kBoard, kBattle}) stored.doc[game] = json::array();
      return stored;
    }
    stored.text = disk.text;
    try {
      doc = engine::parseDataText(disk.text, file);
      // Valid JSON of the wrong shape is thrown into the same handler as a syntax error, so its
      // text is also copied before being written over.
      if (!doc.is_object()) throw engine::DataError(file + ": expected an object of runs by game");
    } catch (const engine::DataError& e) {
      warnOnce(e.what());
      stored.damaged = true;
      doc = json::object();
    }
  }
  for (const char* game : {kBoard, kBattle}) stored.doc[game] = readable(doc, game, file, stored.damaged);
  return stored;
}

// Runs not yet written (the folder was locked or full), tried again with the next.
std::vector<std::pair<const char*, json>>& unsaved() {
  static std::vector<std::pair<const char*, json>> runs;
  return runs;
}

// Oldest first, then by id, so that every instance keeps the same ones.
void keepNewest(json& list) {
  // Sorting comes first because std::unique removes only neighbours: copies of one run share time
  // and id and so end up side by side. The trim then cuts from the front, where the oldest are; of
  // 22 runs the first two go.
  std::vector<json> runs(list.begin(), list.end());
  std::stable_sort(runs.begin(), runs.end(), [](const json& a, const json& b) {
    const auto ta = a["ended"].get<std::int64_t>(), tb = b["ended"].get<std::int64_t>();
    return ta != tb ? ta < tb : a["id"].get<std::string>() < b["id"].get<std::string>();
  });
  // The same run written twice (tried again after a failed save) counts once.
  runs.erase(std::unique(runs.begin(), runs.end(), [](const json& a, const json& b) { return a["id"] == b["id"]; }),
             runs.end());
  if (runs.size() > RunHistory::kKept) runs.erase(runs.begin(), runs.end() - std::ptrdiff_t(RunHistory::kKept));
  list = json(runs);
}

// Returns false so that callers can report and leave in one statement. A reason equal to the last
// one is not logged again, which keeps a lasting problem from filling the log.
bool fail(const std::string& why) {
  static std::string told;
  if (why != told) engine::Log::error("Run history not saved: " + why + "; it is tried again with the next run");
  told = why;
  return false;
}

// Writes every run not yet written over what the file holds now.
bool writeUnsaved() {
  const std::string file = RunHistory::path();
  std::optional<engine::PrefsLock> lock;
  if (!file.empty()) {
    engine::PrefsProblem problem;
    // The folder has to exist before the lock file can be made inside it.
    if (!engine::makePrefsFolder(std::filesystem::path(file).parent_path().string(), problem))
      return fail(problem.text());
    lock.emplace(file + ".lock", std::chrono::seconds(2));
    if (lock->busy()) return fail("another program holds " + file + ".lock");
  }
  // Loaded only once the lock is held, and the lock lasts until the function returns. Reading
  // earlier could miss a run another instance saves in between, and the replacement would then
  // erase it.
  Stored stored = load(file);
  if (stored.refused) return fail(file + " cannot be read, and is not written over");
  for (auto& [game, run] : unsaved()) stored.doc[game].push_back(run);
  for (const char* each : {kBoard, kBattle}) keepNewest(stored.doc[each]);
  if (file.empty()) {
    memory() = std::move(stored.doc);
    unsaved().clear();
    return true;
  }
  engine::PrefsProblem problem;
  std::string copy;
  // Both rescues come before the replacement, and a failure of either ends the save, so the old
  // contents are not written over without a copy.
  if (stored.unusable && !engine::setAsideDamaged(file, copy, problem)) return fail(problem.text());
  if (stored.damaged && !engine::keepDamagedCopy(file, stored.text, copy, problem)) return fail(problem.text());
  if (!copy.empty()) engine::Log::warning("Run history: kept what could not be read as " + copy);
  const std::string text = stored.doc.dump();
  // Tested before the file is touched: the old file stays as it was and the run stays queued.
  if (text.size() > engine::kMaxPrefsWriteBytes) return fail(file + " would grow past its size limit");
  if (!engine::replacePrefsFile(file, text, problem)) return fail(problem.text());
  unsaved().clear();
  return true;
}

bool keep(const char* game, json story) {
  // A run played back or watched is not the player's: its original is kept already.
  const engine::RunLog* run = engine::RunLog::currentOrNull();
  // A replay gives true, since having nothing to keep is not a failure.
  if (run && !run->counts()) return true;
  // The id is given once, here, so every later attempt writes the same one and keepNewest() can
  // recognise a repeat.
  unsaved().push_back({game, {{"id", newId()}, {"ended", clock()()}, {"story", std::move(story)}}});
  return writeUnsaved();
}

template <class Story>
std::vector<KeptRun<Story>> runs(const char* game, Story (*read)(const json&, const std::string&, const std::string&)) {
  const std::string file = RunHistory::path();
  Stored stored = load(file);
  std::vector<KeptRun<Story>> out;
  json list = stored.doc[game];
  for (const auto& [other, run] : unsaved())
    if (other == std::string(game)) list.push_back(run);
  // Queued runs count towards kKept as well, so the list shown is trimmed just as a saved one
  // would be.
  keepNewest(list);
  // The list is sorted oldest first, so walking it backwards gives the newest first.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    out.push_back({(*it)["id"].get<std::string>(), (*it)["ended"].get<std::int64_t>(), read((*it)["story"], file, game)});
  return out;
}

}  // namespace

bool RunHistory::add(const BoardStory& story) { return keep(kBoard, ToJson(story)); }
bool RunHistory::add(const BattleStory& story) { return keep(kBattle, ToJson(story)); }

std::vector<KeptRun<BoardStory>> RunHistory::board() { return runs<BoardStory>(kBoard, &BoardStoryFromJson); }
std::vector<KeptRun<BattleStory>> RunHistory::battle() { return runs<BattleStory>(kBattle, &BattleStoryFromJson); }

std::string RunHistory::path() {
  const std::string& prefs = engine::Prefs::path();
  return prefs.empty() ? std::string() : (std::filesystem::path(prefs).parent_path() / kFileName).string();
}

void RunHistory::setClock(std::function<std::int64_t()> now) {
  // An empty function brings the system clock back.
  clock() = now ? std::move(now) : [] { return std::int64_t(std::time(nullptr)); };
}

}  // namespace services
