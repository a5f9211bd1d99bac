/*
 * Prepares a run in three steps whose order matters. planRuns comes first, because a replay may
 * fill in the scene that the callers then look up. openProgress loads the settings, from which
 * startEngine takes the picture's level when the options name none. startEngine returns the engine
 * with its first scene already loaded.
 */
#include "app/startup.h"

#include <chrono>
#include <random>

#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"
#include "engine/platform/random.h"
#include "scenes/navigation.h"
#include "scenes/runs/runs.h"
#include "services/settings/game_settings.h"

namespace Ormund {

void openProgress(const Options& options, const std::string& prefsDir) {
  engine::Prefs::open(prefsDir);
  // Reloaded after the open, so that the settings come from this folder's preferences.
  services::GameSettings::reload();
  if (options.seed) {
    engine::Random::seed(*options.seed);
  } else {
    const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The random device fills the upper 32 bits and the clock is mixed over the whole, so starts
    // still differ where the device repeats itself.
    engine::Random::seed((std::uint64_t(std::random_device{}()) << 32) ^ now);
  }
  if (options.debug) engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}

bool planRuns(Options& options, std::string& error) {
  // Set before the early return, so recording works without a replay.
  runs::setRecordFile(options.record);
  if (options.replay.empty()) return true;
  const engine::FileText file = engine::readRegularFile(options.replay, engine::kMaxPrefsReadBytes);
  engine::RunRecord record;
  // `reason` doubles as the verdict: whatever text is left in it after reading, decoding and the
  // playable check refuses the replay.
  std::string reason = file.reason;
  if (file.status == engine::FileText::Status::Absent) reason = "there is no such file";
  if (file.status == engine::FileText::Status::Read && engine::decodeRecord(file.text, record, reason))
    runs::playable(record, reason);
  if (!reason.empty()) {
    error = "cannot replay \"" + options.replay + "\": " + reason;
    return false;
  }
  if (!options.scene.empty() && options.scene != record.game) {
    error = "\"" + options.replay + "\" is a run of " + record.game + ", not of " + options.scene;
    return false;
  }
  options.scene = record.game;
  runs::NextRun next;
  next.kind = runs::NextRun::Kind::Watch;
  // A speed of 0 stands for playing at once, so `--speed` has no effect headless.
  next.speed = options.headless ? 0 : options.speed;
  next.record = std::move(record);
  runs::setNext(std::move(next));
  return true;
}

std::unique_ptr<engine::Engine> startEngine(const Options& options, const engine::EngineConfig& config,
                                            engine::Window* window, engine::Renderer* renderer,
                                            engine::AudioDevice* audio, std::vector<engine::SceneEntry> scenes,
                                            int firstScene, bool canQuit) {
  // Chosen before the engine exists, so the first scene loads with the level already set.
  if (renderer) renderer->chooseQuality(options.quality.value_or(services::GameSettings::current().quality));
  auto eng = std::make_unique<engine::Engine>(config, window, renderer, audio);
  engine::Engine& e = *eng;
  e.scenes().setBuildList(std::move(scenes));
  // `e` refers to the engine itself, not to the local pointer, so it stays valid when `eng` is
  // returned.
  e.onBack = [&e, canQuit] { goBack(e, canQuit); };
  e.onFocusChanged = [](bool focused) { focusChanged(focused); };
  e.scenes().loadNow(firstScene);
  return eng;
}

}  // namespace Ormund
