#pragma once
// The wiring the desktop and the browser programs share: the player's
// progress, the seed, the runs asked for, and an engine that shows the
// program's scenes.
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/loop/engine.h"

namespace Ormund {

// Opens the preferences kept in `prefsDir`, applies their settings, seeds
// the random generator (with the options' seed, else afresh) and lets debug
// lines through when asked.
void openProgress(const Options& options, const std::string& prefsDir);

// What `--record` and `--replay` ask for. A replay is played at once headless
// and at `--speed` in a window, in its own game's scene (which becomes
// `options.scene`). False, with `error`, when it cannot be played.
bool planRuns(Options& options, std::string& error);

// An engine on the given platform parts with the program's scenes, the back
// gesture and focus wired to the games, and `firstScene` loaded. The renderer
// draws at the options' quality level, else at the player's setting. Without
// `canQuit` (a page, which its browser closes) nothing offers to quit.
std::unique_ptr<engine::Engine> startEngine(const Options& options, const engine::EngineConfig& config,
                                            engine::Window* window, engine::Renderer* renderer,
                                            engine::AudioDevice* audio, std::vector<engine::SceneEntry> scenes,
                                            int firstScene, bool canQuit = true);

}  // namespace Ormund
