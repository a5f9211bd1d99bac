#pragma once
// Integer preferences and records by key, kept in a JSON file. Every change is
// saved at once and atomically, so a killed application loses nothing, and
// several instances on one folder take turns: a save re-reads the file under
// a lock and merges this instance's changes into it by what each key means
// (see prefs_merge.h), so no instance undoes or loses another's progress.
//
// A damaged file gives up only the entries that cannot be read (one warning
// each); the next save keeps a copy of it and writes every readable entry
// back. Something that is not a file in its place is set aside. A save that
// fails is logged once, kept, and tried again a few seconds later.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/platform/prefs_merge.h"

namespace engine {

class Prefs {
 public:
  // Where the file lives; reading starts afresh from it. An empty folder keeps everything in memory.
  static void open(const std::string& directory);
  static const std::string& path();

  static int getInt(const std::string& key, int defaultValue = 0);
  // A stored value outside [minimum, maximum] reads as the default, with one
  // warning; a later raiseInt replaces it instead of keeping it as the higher.
  static int getInt(const std::string& key, int defaultValue, int minimum, int maximum);
  static bool hasKey(const std::string& key);
  // Every key that starts with `prefix`, in order: records kept one key per
  // item (wins per difficulty, one entry per run) are listed with it.
  static std::vector<std::string> keys(const std::string& prefix);

  // A setting: the last instance to save it wins.
  static void setInt(const std::string& key, int value);
  // A counter: this instance's increments are added to what the file holds.
  static void addInt(const std::string& key, int increment);
  // A best: the file keeps the higher, so no instance lowers it.
  static void raiseInt(const std::string& key, int value);
  static void deleteKey(const std::string& key);

  struct Change {
    std::string key;
    PrefsMerge merge;
    int value = 0;
  };
  // Several changes in one save (one lock, one sync).
  static void change(std::initializer_list<Change> changes);

  // Writes what is not saved yet; false when some of it could not be.
  static bool save();
  // Tries a failed save again once a few seconds have passed (every frame calls it).
  static void retryWhenDue();
  // Why saving fails, in a few words for the player; empty while it works.
  static const std::string& failure();
  // How many times saving has gone from working to failing.
  static int failureCount();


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
