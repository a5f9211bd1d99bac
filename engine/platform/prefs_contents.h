#pragma once
// The text of the preferences file and the values it holds. Whole numbers
// that fit an int are values; any other readable entry is kept as it was, so
// a save never drops what another version of the program wrote. A damaged
// file gives up only what cannot be read: every entry that still parses is
// used, and each one that does not is named in `problems`.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct PrefsContents {
  std::map<std::string, int> values;
  nlohmann::json kept = nlohmann::json::object();  // readable entries that are not whole numbers
  bool readable = true;                             // false: nothing could be read (not an object)
  bool damaged = false;                             // something could not be read and is left out
  std::vector<std::string> problems;                // one line each, naming the key where there is one
};

// `file` names the file in the problems.
PrefsContents readPrefsContents(const std::string& text, const std::string& file);
// Compact, one entry a line.
std::string writePrefsContents(const PrefsContents& contents);

}  // namespace engine
