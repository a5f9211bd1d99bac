/*
 * Turns preferences text into a map of ints plus a JSON object of everything else, and merges the
 * two back into text. Reading does not let a parse failure escape as DataError: it comes back as
 * readable = false with a problem line. A single odd entry leaves the result readable, goes to
 * kept and adds its own problem line.
 */
#include "engine/platform/prefs_contents.h"

#include <limits>

#include "engine/platform/data_reader.h"

namespace engine {

PrefsContents readPrefsContents(const std::string& text, const std::string& file) {
  PrefsContents contents;
  nlohmann::json doc;
  try {
    doc = parseDataText(text, file);
  } catch (const DataError& e) {
    contents.readable = false;
    contents.problems.push_back(e.what());
    return contents;
  }
  if (!doc.is_object()) {
    contents.readable = false;
    contents.problems.push_back(file + ": expected an object of named values, found " + std::string(doc.type_name()));
    return contents;
  }
  for (auto& [key, value] : doc.items()) {
    // The unsigned test comes first because converting a huge unsigned value to int64 would wrap:
    // 18446744073709551615 would become -1 and pass the int range check below.
    const bool whole = value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() >
                                                      static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
    const std::int64_t number = whole ? value.get<std::int64_t>() : 0;
    if (whole && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      contents.values[key] = static_cast<int>(number);
      continue;
    }
    contents.kept[key] = value;
    std::string shown = value.dump();
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    contents.problems.push_back(file + ": key '" + key + "' holds " + shown +
                                  ", not a whole number from " + std::to_string(std::numeric_limits<int>::min()) +
                                  " to " + std::to_string(std::numeric_limits<int>::max()));
  }
  return contents;
}

std::string writePrefsContents(const std::map<std::string, int>& values, const nlohmann::json& kept) {
  nlohmann::json doc = kept.is_object() ? kept : nlohmann::json::object();
  // Values are written over the kept entries, so a key present in both ends up with its int.
  for (auto& [key, value] : values) doc[key] = value;
  return doc.dump(2) + "\n";
}

}  // namespace engine
