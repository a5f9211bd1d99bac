#include "engine/platform/prefs.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "engine/platform/log.h"
#include "engine/platform/prefs_contents.h"
#include "engine/platform/prefs_file.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// A save waits this long for another writer; once it has waited in vain, only
// briefly until the lock is had again, so a stuck writer stalls play once.
constexpr auto kLockWait = std::chrono::seconds(2);
constexpr auto kBusyLockWait = std::chrono::milliseconds(100);
constexpr auto kRetryAfter = std::chrono::seconds(5);
constexpr std::size_t kWarningsPerRead = 5;

struct State {
  std::string directory;
  std::string file;
  PrefsContents stored;  // the file as last read or written, without the pending changes
  PrefsChanges pending;  // this instance's changes that are not on disk yet
  // Written into the folder and so into `stored`, but not yet known to be kept
  // by the store the folder is a copy of (the browser's): written again until they are.
  PrefsChanges unconfirmed;
  std::set<std::string> outOfRange;  // stored values a raise replaces rather than keeps
  std::string lastWritten;           // a file we wrote ourselves needs no copy
  bool keepCopy = false;             // what was read could not all be used: copy it before replacing it
  bool loaded = false;
  std::string failure;  // for the player
  std::string logged;   // the reason last logged, so that a failing save is not logged again
  bool lockBusy = false;
  Clock::time_point lastAttempt{};
};
State& state() {
  static State s;
  return s;
}
// Kept across open(): a failure is shown once however often the folder is
// reopened, and the folder stays a copy of the same store.
int failures = 0;
std::function<void()> deferredRequest;

std::optional<int> storedValue(const std::string& key) {
  const auto& values = state().stored.values;
  auto it = values.find(key);
  return it == values.end() ? std::nullopt : std::optional<int>(it->second);
}

void warnProblems(const std::vector<std::string>& problems, const std::string& consequence) {
  for (std::size_t i = 0; i < problems.size() && i < kWarningsPerRead; ++i)
    Log::warning("Preference unreadable: " + problems[i] + "; " + consequence);
  if (problems.size() > kWarningsPerRead)
    Log::warning("Preferences: " + std::to_string(problems.size() - kWarningsPerRead) + " more entries unreadable");
}

void load() {
  State& s = state();
  if (s.loaded) return;
  s.loaded = true;
  if (s.file.empty()) return;
  FileText disk = readPrefsFile(s.file);
  switch (disk.status) {
    case FileText::Status::Absent:  // no file yet: defaults, quietly
      return;
    case FileText::Status::Unusable:
      Log::warning("Preferences in " + s.file + " cannot be read (" + disk.reason +
                   "); using defaults, and the first save sets it aside");
      return;
    case FileText::Status::Unreadable:
      Log::warning("Preferences in " + s.file + " cannot be read (" + disk.reason +
                   "); using defaults, and the file is not replaced");
      return;
    case FileText::Status::Read:
      break;
  }
  s.stored = readPrefsContents(disk.text, s.file);
  s.keepCopy = s.stored.damaged;
  if (!s.stored.readable) {
    Log::warning("Preferences unreadable: " + s.stored.problems.front() +
                 "; using defaults until the next save, which keeps a copy of it");
    s.stored = PrefsContents{};
    return;
  }
  warnProblems(s.stored.problems, "the default is used until it is set again");
}

std::optional<int> view(const std::string& key) {
  load();
  auto it = state().pending.find(key);
  return it == state().pending.end() ? storedValue(key) : applyPrefsChange(storedValue(key), it->second);
}

bool failed(const PrefsProblem& problem, bool busy = false) {
  State& s = state();
  if (s.failure.empty()) ++failures;
  s.failure = problem.why;
  if (s.logged != problem.why) {
    s.logged = problem.why;
    const std::string line = "progress cannot be saved: " + problem.text() + "; it is tried again in a few seconds";
    if (busy)
      Log::warning(line);
    else
      Log::error(line);
  }
  return false;
}

// What the file holds now, to merge `changes` into; false when it must not be replaced.
bool readForSave(PrefsContents& base, const PrefsChanges& changes, PrefsProblem& problem) {
  State& s = state();
  FileText disk = readPrefsFile(s.file);
  switch (disk.status) {
    case FileText::Status::Absent:
      return true;
    case FileText::Status::Unreadable:
      problem = {"cannot read " + s.file + ", which is not replaced", disk.reason};
      return false;
    case FileText::Status::Unusable: {
      std::string aside;
      if (!setAsideDamaged(s.file, aside, problem)) return false;
      Log::warning("Preferences: " + s.file + " (" + disk.reason + ") is set aside as " + aside + "; saving anew");
      base = s.stored;
      return true;
    }
    case FileText::Status::Read:
      break;
  }
  base = readPrefsContents(disk.text, s.file);
  const bool ours = disk.text == s.lastWritten;
  if (base.damaged && !ours) {
    warnProblems(base.problems, "what this instance read before is kept");
    // What this instance read before stands in for what can no longer be read.
    PrefsContents known = s.stored;
    for (auto& [key, value] : base.values) {
      known.values[key] = value;
      known.kept.erase(key);
    }
    for (auto& [key, value] : base.kept.items()) {
      known.kept[key] = value;
      known.values.erase(key);
    }
    base = std::move(known);
  }
  const bool overwritesKept = std::any_of(changes.begin(), changes.end(),
                                          [&](const auto& change) { return base.kept.contains(change.first); });
  if (overwritesKept || (!ours && (base.damaged || s.keepCopy))) {
    std::string copy;
    if (!keepDamagedCopy(s.file, disk.text, copy, problem)) {
      problem.what = "cannot keep a copy of the damaged " + s.file + " (" + problem.what + ")";
      return false;
    }
    Log::warning("Kept a copy of the preferences that could not all be read as " + copy);
  }
  return true;
}

void record(const Prefs::Change& change) {
  State& s = state();
  PrefsChange c{change.merge, change.value};
  if (c.merge == PrefsMerge::Highest && s.outOfRange.count(change.key)) c.merge = PrefsMerge::Replace;
  addPrefsChange(s.pending, change.key, c, view(change.key));
}

// Writes this instance's changes over the file on disk by their meaning.
// `confirmed`: the file is the store itself, so what is written is kept.
bool write(bool confirmed) {
  load();
  State& s = state();
  if (s.file.empty()) {  // no store configured: values live in memory only
    applyPrefsChanges(s.stored, s.pending);
    s.pending.clear();
    return true;
  }
  if (s.pending.empty() && s.unconfirmed.empty()) return true;
  s.lastAttempt = Clock::now();
  // `stored` holds the unconfirmed changes already: the pending ones follow them.
  PrefsChanges changes = s.unconfirmed;
  for (const auto& [key, change] : s.pending) addPrefsChange(changes, key, change, storedValue(key));
  PrefsProblem problem;
  if (!makePrefsFolder(s.directory, problem)) return failed(problem);
  PrefsLock lock(s.file + ".lock", s.lockBusy ? kBusyLockWait : kLockWait);
  if (lock.busy()) {
    s.lockBusy = true;
    return failed({"another program holds " + s.file + ".lock", "the save folder is locked by another program"}, true);
  }
  s.lockBusy = false;
  removeStaleTemporaries(s.directory);
  PrefsContents merged;
  if (!readForSave(merged, changes, problem)) return failed(problem);
  applyPrefsChanges(merged, changes);
  const std::string text = writePrefsContents(merged);
  if (text.size() > kMaxPrefsWriteBytes)
    return failed({"cannot write " + s.file, "it would be larger than " + std::to_string(kMaxPrefsWriteBytes) + " bytes"});
  if (!replacePrefsFile(s.file, text, problem)) return failed(problem);
  s.stored = PrefsContents{};
  s.stored.values = std::move(merged.values);
  s.stored.kept = std::move(merged.kept);
  s.lastWritten = text;
  s.keepCopy = false;
  for (auto& [key, change] : changes) s.outOfRange.erase(key);
  s.pending.clear();
  s.unconfirmed = confirmed ? PrefsChanges{} : std::move(changes);
  if (!s.failure.empty()) Log::info("progress is saved again");
  s.failure.clear();
  s.logged.clear();
  return true;
}

}  // namespace

void Prefs::open(const std::string& directory) {
  State& s = state();
  // Drops the previous store's values along with any pending changes that were not saved.
  s = State{};
  s.directory = directory;
  s.file = directory.empty() ? std::string() : (std::filesystem::path(directory) / "prefs.json").string();
}

const std::string& Prefs::path() { return state().file; }

int Prefs::getInt(const std::string& key, int defaultValue) { return view(key).value_or(defaultValue); }

int Prefs::getInt(const std::string& key, int defaultValue, int minimum, int maximum) {
  const int value = getInt(key, defaultValue);
  if (value >= minimum && value <= maximum) return value;
  Log::warning("Preference unreadable: " + state().file + ": key '" + key + "' holds " + std::to_string(value) +
               ", outside " + std::to_string(minimum) + " to " + std::to_string(maximum) + "; " +
               std::to_string(defaultValue) + " is used until it is set again");
  state().keepCopy = true;
  state().outOfRange.insert(key);
  return defaultValue;
}

bool Prefs::hasKey(const std::string& key) { return view(key).has_value(); }

std::vector<std::string> Prefs::keys(const std::string& prefix) {
  load();
  std::set<std::string> found;
  for (auto it = state().stored.values.lower_bound(prefix); it != state().stored.values.end() && it->first.rfind(prefix, 0) == 0; ++it)
    found.insert(it->first);
  for (auto it = state().pending.lower_bound(prefix); it != state().pending.end() && it->first.rfind(prefix, 0) == 0; ++it)
    found.insert(it->first);
  std::vector<std::string> out;
  for (const std::string& key : found)
    if (view(key)) out.push_back(key);
  return out;
}

void Prefs::setInt(const std::string& key, int value) { change({{key, PrefsMerge::Replace, value}}); }
void Prefs::addInt(const std::string& key, int increment) { change({{key, PrefsMerge::Add, increment}}); }
void Prefs::raiseInt(const std::string& key, int value) { change({{key, PrefsMerge::Highest, value}}); }
void Prefs::deleteKey(const std::string& key) { change({{key, PrefsMerge::Remove}}); }

void Prefs::change(std::initializer_list<Change> changes) {
  load();
  for (const Change& c : changes) record(c);
  save();
}

bool Prefs::save() {
  if (!deferredRequest) return write(true);
  load();
  deferredRequest();
  return true;
}

void Prefs::deferSaves(std::function<void()> request) { deferredRequest = std::move(request); }

bool Prefs::saveToStore() { return write(false); }

void Prefs::storeKept(bool kept) {
  // Not kept: the next saveToStore() writes them again, with what came since.
  if (kept) state().unconfirmed.clear();
}

void Prefs::retryWhenDue() {
  const State& s = state();
  if (s.pending.empty() || s.failure.empty() || Clock::now() - s.lastAttempt < kRetryAfter) return;
  save();
}

const std::string& Prefs::failure() { return state().failure; }
int Prefs::failureCount() { return failures; }

}  // namespace engine
