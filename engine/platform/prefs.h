#pragma once
// Integer preferences by key, kept in a JSON file. Every write is saved at
// once and atomically, so a killed application loses nothing, and several
// instances on one folder take turns: a save re-reads the file under a lock
// and changes only the keys this instance wrote. A file that cannot be read
// (or a value that is not a whole number) gives one warning and is left
// untouched until the next save, which first keeps a copy beside it.
#include <functional>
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

  // Where the folder is a copy of another store (the browser's), a save only
  // calls `request`. The store's owner then puts the store's latest file in
  // the folder and calls saveToStore(), which writes this instance's changes
  // over it by their meaning, as save() does over another instance's file;
  // once that file is kept (or not), storeKept() says so. Changes not yet kept
  // are written again by the next saveToStore().
  static void deferSaves(std::function<void()> request);
  static bool saveToStore();
  static void storeKept(bool kept);
};

}  // namespace engine
