#pragma once
// The text of the preferences file and the values it holds. Whole numbers
// that fit an int are values; anything else is kept as it was, so a save
// never drops what another version of the program wrote.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct PrefsContents {
  std::map<std::string, int> values;
  nlohmann::json kept = nlohmann::json::object();  // entries that are not whole numbers
  bool readable = true;                             // false: not JSON, or not an object
  std::vector<std::string> problems;                // one line each, naming the key and the value
};

// `file` names the file in the problems.
PrefsContents readPrefsContents(const std::string& text, const std::string& file);
std::string writePrefsContents(const std::map<std::string, int>& values, const nlohmann::json& kept);

}  // namespace engine
