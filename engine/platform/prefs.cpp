#include "engine/platform/prefs.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/platform/log.h"
#include "engine/platform/prefs_contents.h"
#include "engine/platform/prefs_file.h"

namespace engine {

namespace {

// What this instance wrote since its last save; only these keys change on disk.
struct Change {
  enum class Kind { Set, Raise, Delete };
  Kind kind;
  int value = 0;
};

struct State {
  std::string directory;
  std::string file;
  PrefsContents contents;
  std::map<std::string, Change> pending;
  std::string lastWritten;   // a file we wrote ourselves needs no copy
  bool copyNextSave = false; // something on disk could not be used as it is
  std::set<std::string> outOfRange;  // stored values a raise replaces rather than keeps
  bool loaded = false;
};
State& state() {
  static State s;
  return s;
}

// Kept across open(): the folder stays a copy of the same store.
struct Deferred {
  std::function<void()> request;
  std::map<std::string, Change> writing;  // the changes the last saveToStore() wrote
};
Deferred& deferred() {
  static Deferred d;
  return d;
}

std::string copyPath() { return state().file + ".corrupt"; }

void load() {
  State& s = state();
  if (s.loaded) return;
  s.loaded = true;
  if (s.file.empty()) return;
  PrefsFileText disk = readPrefsFile(s.file);
  if (disk.status == PrefsFileText::Status::Absent) return;  // no file yet: defaults, quietly
  if (disk.status == PrefsFileText::Status::Unreadable) {
    Log::warning("Preferences in " + s.file + " cannot be read (" + disk.reason +
                 "); using defaults, and the file is not replaced");
    return;
  }
  s.contents = readPrefsContents(disk.text, s.file);
  if (!s.contents.readable) {
    Log::warning("Preferences unreadable: " + s.contents.problems.front() + "; using defaults until the next save, which keeps a copy as " + copyPath());
    s.contents = PrefsContents{};
    s.copyNextSave = true;
    return;
  }
  for (const std::string& problem : s.contents.problems)
    Log::warning("Preference unreadable: " + problem + "; the default is used until it is set again");
}

// Applies this instance's changes to what is on disk now.
void merge(PrefsContents& onDisk) {
  for (auto& [key, change] : state().pending) {
    auto it = onDisk.values.find(key);
    if (change.kind == Change::Kind::Delete) {
      onDisk.values.erase(key);
    } else if (change.kind == Change::Kind::Set || it == onDisk.values.end() || it->second < change.value ||
               state().outOfRange.count(key)) {
      onDisk.values[key] = change.value;
    }
    onDisk.kept.erase(key);
  }
}

}  // namespace

void Prefs::open(const std::string& directory) {
  State& s = state();
  s = State{};
  s.directory = directory;
  s.file = directory.empty() ? std::string() : (std::filesystem::path(directory) / "prefs.json").string();
}

const std::string& Prefs::path() { return state().file; }

int Prefs::getInt(const std::string& key, int defaultValue) {
  load();
  auto it = state().contents.values.find(key);
  return it == state().contents.values.end() ? defaultValue : it->second;
}

int Prefs::getInt(const std::string& key, int defaultValue, int minimum, int maximum) {
  const int value = getInt(key, defaultValue);
  if (value >= minimum && value <= maximum) return value;
  Log::warning("Preference unreadable: " + state().file + ": key '" + key + "' holds " + std::to_string(value) +
               ", outside " + std::to_string(minimum) + " to " + std::to_string(maximum) + "; " +
               std::to_string(defaultValue) + " is used until it is set again");
  state().copyNextSave = true;
  state().outOfRange.insert(key);
  return defaultValue;
}

void Prefs::setInt(const std::string& key, int value) { setInts({{key, value}}); }

void Prefs::setInts(std::initializer_list<std::pair<std::string, int>> values) {
  load();
  for (const auto& [key, value] : values) {
    state().contents.values[key] = value;
    state().pending[key] = {Change::Kind::Set, value};
  }
  save();
}

void Prefs::raiseInt(const std::string& key, int value) {
  load();
  int& stored = state().contents.values.try_emplace(key, value).first->second;
  stored = state().outOfRange.count(key) ? value : std::max(stored, value);
  state().pending[key] = {Change::Kind::Raise, stored};
  save();
}

bool Prefs::hasKey(const std::string& key) {
  load();
  return state().contents.values.count(key) > 0;
}

void Prefs::deleteKey(const std::string& key) {
  load();
  state().contents.values.erase(key);
  state().pending[key] = {Change::Kind::Delete};
  save();
}

namespace {
bool writeFile(bool forget);
}

bool Prefs::save() {
  if (deferred().request) {
    load();
    deferred().request();
    return true;
  }
  return writeFile(true);
}

void Prefs::deferSaves(std::function<void()> request) { deferred().request = std::move(request); }

bool Prefs::saveToStore() {
  if (state().pending.empty()) return true;
  deferred().writing = state().pending;
  return writeFile(false);
}

void Prefs::storeKept(bool kept) {
  std::map<std::string, Change>& writing = deferred().writing;
  for (auto& [key, change] : writing) {
    auto it = state().pending.find(key);
    // A change made since it was written waits for the next save.
    if (kept && it != state().pending.end() && it->second.kind == change.kind && it->second.value == change.value) {
      state().pending.erase(it);
      state().outOfRange.erase(key);
    }
  }
  writing.clear();
}

namespace {

// Writes this instance's changes over the file on disk; `forget`: they are kept for good once written.
bool writeFile(bool forget) {
  load();
  State& s = state();
  if (s.file.empty()) {  // no store configured: values live in memory only
    s.pending.clear();
    return true;
  }
  std::error_code ec;
  std::filesystem::create_directories(s.directory, ec);
  PrefsLock lock(s.file + ".lock");
  PrefsFileText disk = readPrefsFile(s.file);
  if (disk.status == PrefsFileText::Status::Unreadable) {
    Log::error("Preferences not saved: " + s.file + " cannot be read (" + disk.reason + ") and is not replaced without a copy");
    return false;
  }
  PrefsContents current;
  bool copy = s.copyNextSave;
  if (disk.status == PrefsFileText::Status::Read) {
    current = readPrefsContents(disk.text, s.file);
    copy = copy || !current.readable || !current.problems.empty();
    if (!current.readable) current = PrefsContents{};
    if (disk.text == s.lastWritten) copy = false;
  }
  std::string reason;
  if (copy) {
    if (!keepPrefsCopy(s.file, copyPath(), reason)) {
      Log::error("Preferences not saved: cannot keep a copy of " + s.file + " as " + copyPath() + ": " + reason);
      return false;
    }
    Log::warning("Kept a copy of the preferences that could not be read as " + copyPath());
  }
  merge(current);
  const std::string text = writePrefsContents(current.values, current.kept);
  if (!replacePrefsFile(s.file, text, reason)) {
    Log::error("Cannot save preferences to " + s.file + ": " + reason);
    return false;
  }
  s.contents.values = current.values;
  s.contents.kept = current.kept;
  s.lastWritten = text;
  s.copyNextSave = false;
  if (forget) {
    for (auto& [key, change] : s.pending) s.outOfRange.erase(key);
    s.pending.clear();
  }
  return true;
}

}  // namespace

}  // namespace engine
