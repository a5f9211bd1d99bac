#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/platform/quality.h"

namespace Ormund {

struct Options {
  std::string scene;
  bool headless = false;
  std::optional<unsigned long long> seed;
  std::optional<double> fixedDt;
  std::string prefsDir;
  std::optional<std::int64_t> frames;
  std::string screenshot;
  std::string script;
  std::string audioOut;
  std::string record;  // every run is also written there as it is played
  std::string replay;  // a run to play back, then go on from
  int speed = 1;       // the replay's pace in a window
  int width = 1280;
  int height = 720;
  // Samples a pixel; unset: what the quality level takes (4 at high, none at low).
  std::optional<int> msaa;
  // Unset: the player's setting.
  std::optional<engine::QualityChoice> quality;
  // Frames a second in a window; unset: the display's refresh rate, 0: no cap.
  std::optional<int> fps;
  // Shows the debug lines of the log, which a normal run leaves out.
  bool debug = false;
  bool help = false;
  bool version = false;
};

// Parses the command line; an empty `error` means success.
Options parseOptions(int argc, char** argv, std::string& error);
const char* usage();
// Build index of the scene named `name` (the first one when empty), or -1.
int sceneIndex(const std::vector<engine::SceneEntry>& scenes, const std::string& name);

}  // namespace Ormund
