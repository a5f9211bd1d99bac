#include "engine/platform/prefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"

namespace engine {

namespace {
struct State {
  std::string directory;
  std::string file;
  std::map<std::string, int> values;
  bool loaded = false;
  bool corrupt = false;  // the file on disk could not be read; keep a copy before replacing it
};
State& state() {
  static State s;
  return s;
}

void load() {
  State& s = state();
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  if (s.file.empty()) return;
  std::ifstream in(s.file, std::ios::binary);
  if (!in) return;  // no file yet: defaults, quietly
  std::stringstream buffer;
  buffer << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    s.corrupt = true;
    Log::warning("Preferences in " + s.file + " are unreadable; using defaults until the next save");
    return;
  }
  for (auto& [key, value] : doc.items())
    if (value.is_number_integer()) s.values[key] = value.get<int>();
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
  auto it = state().values.find(key);
  return it == state().values.end() ? defaultValue : it->second;
}

void Prefs::setInt(const std::string& key, int value) {
  load();
  state().values[key] = value;
  save();
}

bool Prefs::hasKey(const std::string& key) {
  load();
  return state().values.count(key) > 0;
}

void Prefs::deleteKey(const std::string& key) {
  load();
  state().values.erase(key);
  save();
}

bool Prefs::save() {
  load();
  State& s = state();
  if (s.file.empty()) return true;  // no store configured: values live in memory only
  std::error_code ec;
  std::filesystem::create_directories(s.directory, ec);
  if (s.corrupt) {
    std::filesystem::copy_file(s.file, s.file + ".corrupt", std::filesystem::copy_options::overwrite_existing, ec);
    s.corrupt = false;
  }
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : s.values) doc[key] = value;
  std::string temp = s.file + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << doc.dump(2) << "\n";
    out.flush();
    if (!out) {
      Log::error("Cannot write preferences to " + temp);
      return false;
    }
  }
  std::filesystem::rename(temp, s.file, ec);
  if (ec) {
    Log::error("Cannot replace preferences file " + s.file + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
