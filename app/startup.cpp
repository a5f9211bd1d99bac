#include "app/startup.h"

#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/navigation.h"
#include "services/settings/game_settings.h"

namespace Ormund {

void openProgress(const Options& options, const std::string& prefsDir) {
  engine::Prefs::open(prefsDir);
  services::GameSettings::reload();
  if (options.seed) engine::Random::seed(*options.seed);
  if (options.debug) engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}

std::unique_ptr<engine::Engine> startEngine(const Options& options, const engine::EngineConfig& config,
                                            engine::Window* window, engine::Renderer* renderer,
                                            engine::AudioDevice* audio, std::vector<engine::SceneEntry> scenes,
                                            int firstScene, bool canQuit) {
  if (renderer) renderer->chooseQuality(options.quality.value_or(services::GameSettings::current().quality));
  auto eng = std::make_unique<engine::Engine>(config, window, renderer, audio);
  engine::Engine& e = *eng;
  e.scenes().setBuildList(std::move(scenes));
  e.onBack = [&e, canQuit] { goBack(e, canQuit); };
  e.onFocusChanged = [](bool focused) { focusChanged(focused); };
  e.scenes().loadNow(firstScene);
  return eng;
}

}  // namespace Ormund
