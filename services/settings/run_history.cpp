#include "services/settings/run_history.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>
#include <set>

#include "engine/platform/data_reader.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"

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
  bool damaged = false;  // something was left out: keep a copy before writing over it
};

Stored load(const std::string& file) {
  Stored stored;
  json doc = memory();
  if (!file.empty()) {
    engine::PrefsFileText disk = engine::readPrefsFile(file);
    if (disk.status == engine::PrefsFileText::Status::Absent) return stored;
    if (disk.status == engine::PrefsFileText::Status::Unreadable) {
      warnOnce(file + " cannot be read (" + disk.reason + ")");
      stored.damaged = true;
      return stored;
    }
    try {
      doc = engine::parseDataText(disk.text, file);
    } catch (const engine::DataError& e) {
      warnOnce(e.what());
      stored.damaged = true;
      return stored;
    }
    if (!doc.is_object()) {
      warnOnce(file + ": expected an object of runs by game");
      stored.damaged = true;
      return stored;
    }
  }
  for (const char* game : {kBoard, kBattle}) stored.doc[game] = readable(doc, game, file, stored.damaged);
  return stored;
}

// Oldest first, then by id, so that every instance keeps the same ones.
void keepNewest(json& list) {
  std::vector<json> runs(list.begin(), list.end());
  std::stable_sort(runs.begin(), runs.end(), [](const json& a, const json& b) {
    const auto ta = a["ended"].get<std::int64_t>(), tb = b["ended"].get<std::int64_t>();
    return ta != tb ? ta < tb : a["id"].get<std::string>() < b["id"].get<std::string>();
  });
  if (runs.size() > RunHistory::kKept) runs.erase(runs.begin(), runs.end() - std::ptrdiff_t(RunHistory::kKept));
  list = json(runs);
}

bool keep(const char* game, json story) {
  const std::string file = RunHistory::path();
  json run = {{"id", newId()}, {"ended", clock()()}, {"story", std::move(story)}};
  std::string reason;
  std::optional<engine::PrefsLock> lock;
  if (!file.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    lock.emplace(file + ".lock");
  }
  Stored stored = load(file);
  if (stored.damaged && !file.empty() && !engine::keepPrefsCopy(file, file + ".corrupt", reason)) {
    engine::Log::error("Run history not saved: cannot keep a copy of " + file + ": " + reason);
    return false;
  }
  stored.doc[game].push_back(std::move(run));
  for (const char* each : {kBoard, kBattle}) keepNewest(stored.doc[each]);
  if (file.empty()) {
    memory() = std::move(stored.doc);
    return true;
  }
  if (!engine::replacePrefsFile(file, stored.doc.dump(), reason)) {
    engine::Log::error("Run history not saved: " + reason);
    return false;
  }
  return true;
}

template <class Story>
std::vector<KeptRun<Story>> runs(const char* game, Story (*read)(const json&, const std::string&, const std::string&)) {
  const std::string file = RunHistory::path();
  Stored stored = load(file);
  std::vector<KeptRun<Story>> out;
  json list = stored.doc[game];
  keepNewest(list);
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
  clock() = now ? std::move(now) : [] { return std::int64_t(std::time(nullptr)); };
}

}  // namespace services
