#pragma once
// Integer preferences by key, kept in a JSON file. Every write is saved at
// once and atomically (temporary file, then rename), so a killed application
// loses nothing. A missing or corrupt file reads as defaults with one warning
// and is left untouched until the next save, which keeps a copy of it.
#include <map>
#include <string>

namespace engine {

class Prefs {
 public:
  // Where the file lives; reading starts afresh from it.
  static void open(const std::string& directory);
  static const std::string& path();

  static int getInt(const std::string& key, int defaultValue = 0);
  static void setInt(const std::string& key, int value);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  // False (and one error logged) when the file cannot be written.
  static bool save();
};

}  // namespace engine
