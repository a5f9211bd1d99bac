#pragma once
// The last runs of each game, with their stories, kept in "history.json" in
// the preferences folder. A run is saved the moment it ends: the file is read
// again under the folder's lock, the run joins what other instances saved
// meanwhile (each run has an id of its own), and the newest kKept of each game
// stay. Entries that cannot be read are left out with one warning; a file that
// cannot be read at all is copied aside before it is written again.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/settings/run_story.h"

namespace services {

template <class Story>
struct KeptRun {
  std::string id;
  std::int64_t ended = 0;  // seconds since 1970, by this device's clock
  Story story;
};

class RunHistory {
 public:
  static constexpr std::size_t kKept = 20;
  static constexpr const char* kFileName = "history.json";

  // False (and one error logged) when it could not be kept.
  static bool add(const BoardStory& story);
  static bool add(const BattleStory& story);

  // The newest first.
  static std::vector<KeptRun<BoardStory>> board();
  static std::vector<KeptRun<BattleStory>> battle();

  // Where it is kept: beside the preferences, or in memory without a folder.
  static std::string path();
  // What the clock says a run ended at; tests set their own.
  static void setClock(std::function<std::int64_t()> clock);
};

}  // namespace services
