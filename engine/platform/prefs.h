#pragma once
// Integer preferences by key, kept in a JSON file. Every write is saved at
// once and atomically, so a killed application loses nothing, and several
// instances on one folder take turns: a save re-reads the file under a lock
// and changes only the keys this instance wrote. A file that cannot be read
// (or a value that is not a whole number) gives one warning and is left
// untouched until the next save, which first keeps a copy beside it.
#include <initializer_list>
#include <string>
#include <utility>

namespace engine {

class Prefs {
 public:
  // Where the file lives; reading starts afresh from it.
  static void open(const std::string& directory);
  static const std::string& path();

  static int getInt(const std::string& key, int defaultValue = 0);
  // A stored value outside [minimum, maximum] reads as the default, with one
  // warning; a later raiseInt replaces it instead of keeping it as the higher.
  static int getInt(const std::string& key, int defaultValue, int minimum, int maximum);
  static void setInt(const std::string& key, int value);
  // Several keys in one save (one lock, one sync).
  static void setInts(std::initializer_list<std::pair<std::string, int>> values);
  // Stores `value` unless the file already holds more: another instance's progress is never undone.
  static void raiseInt(const std::string& key, int value);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  // False (and one error logged) when the file cannot be written.
  static bool save();
};

}  // namespace engine
