// ormund: the start screen and both games, in a window or headless.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/options.h"
#include "app/startup.h"
#include "engine/audio/mix_recorder.h"
#include "engine/automation/script_lines.h"
#include "engine/automation/script_runner.h"
#include "engine/backends/headless/null_renderer.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/work_ahead.h"
#include "scenes/builders.h"
#ifdef ORMUND_HAS_WINDOW
#include "engine/backends/sdl_gl/sdl_gl_platform.h"
#endif

namespace {

// The exit status of a run whose progress could not all be saved.
constexpr int kUnsavedStatus = 3;

// The platform's per-user data folder for a windowed run.
std::string defaultPrefsDir() {
  // XDG_DATA_HOME wins over HOME, and a variable that is set but empty counts as unset. With
  // HOME=/home/u alone the result is /home/u/.local/share/ormund; with neither, the caller gets an
  // empty string.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ormund";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ormund";
  return {};
}

// A script file stops at its first failing command; standard input is an
// interactive driver and goes on, but either way a failure ends with status 1.
int runScript(engine::Engine& eng, const std::string& source) {
  if (source != "-") {
    std::error_code ec;
    // A folder would open and read as empty; a pipe (a shell's process substitution) is fine.
    if (std::filesystem::is_directory(source, ec) || !std::filesystem::exists(source, ec)) {
      std::cerr << "error: script \"" << source << "\" is " << (std::filesystem::exists(source, ec) ? "a folder" : "missing")
                << "\n";
      return 1;
    }
  }
  engine::ScriptLines lines(source);
  if (!lines.opened() && engine::quitSignal()) return 128 + engine::quitSignal();
  if (!lines.opened()) {
    std::cerr << "error: cannot read script \"" << source << "\": " << lines.problem() << "\n";
    return 1;
  }
  engine::ScriptRunner runner(eng, std::cout);
  std::string line;
  int status = 0;
  while (!runner.quitRequested() && !eng.finished()) {
    const engine::ScriptLines::Result read = lines.next(line);
    if (read == engine::ScriptLines::Result::End) break;
    if (read != engine::ScriptLines::Result::Line) {
      std::cerr << "error: script \"" << source << "\": " << lines.problem() << "\n";
      status = 1;
      break;
    }
    if (runner.run(line)) continue;
    status = 1;
    if (source != "-") break;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  Ormund::Options options = Ormund::parseOptions(argc, argv, error);
  if (!error.empty()) {
    std::cerr << "error: " << error << "\n" << Ormund::usage();
    return 2;
  }
  if (options.help) {
    std::cout << Ormund::usage();
    return 0;
  }
  if (options.version) {
    std::cout << "ormund " << ORMUND_VERSION << "\n";
    return 0;
  }

  if (!Ormund::planRuns(options, error)) {
    std::cerr << "error: " << error << "\n";
    return 1;
  }
  std::vector<engine::SceneEntry> scenes = Ormund::buildList();
  const int firstScene = Ormund::sceneIndex(scenes, options.scene);
  if (firstScene < 0) {
    std::cerr << "error: unknown scene \"" << options.scene << "\"\n" << Ormund::usage();
    return 2;
  }

  Ormund::openProgress(options, options.prefsDir.empty() && !options.headless ? defaultPrefsDir() : options.prefsDir);

  // The first scene's sounds are made while the window opens; its build waits for them.
  engine::WorkAhead prepare;
  const auto startPreparing = [&] { prepare = engine::WorkAhead(scenes[std::size_t(firstScene)].prepare); };

  engine::EngineConfig config;
  config.screenSize = {static_cast<float>(options.width), static_cast<float>(options.height)};
  engine::RecordingAudio silentAudio;
  engine::NullRenderer nullRenderer;
  engine::Window* window = nullptr;
  engine::Renderer* renderer = &nullRenderer;
  engine::AudioDevice* audio = &silentAudio;
#ifdef ORMUND_HAS_WINDOW
  std::unique_ptr<engine::SdlGlPlatform> platform;
  if (!options.headless) {
    engine::SdlGlOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.msaaSamples = options.msaa;
    if (options.fps) windowOptions.fps = *options.fps;
    windowOptions.displayOpened = startPreparing;
    windowOptions.vsync = windowOptions.fps != 0;  // --fps 0 lifts every cap
    windowOptions.displayLost = [] { return engine::Prefs::save() ? 1 : kUnsavedStatus; };
    platform = engine::createSdlGlPlatform(windowOptions, error);
    if (!platform) {
      std::cerr << "error: " << error << "\n";
      return 1;
    }
    window = &platform->window();
    renderer = &platform->renderer();
    audio = &platform->audio();
    config.frameTime = 0.0f;
  }
#else
  if (!options.headless) {
    std::cerr << "error: this build has no window; run with --headless\n";
    return 1;
  }
#endif
  if (options.headless) startPreparing();
  engine::installQuitSignals();
  if (options.fixedDt) config.frameTime = static_cast<float>(*options.fixedDt);
  std::unique_ptr<engine::MixRecorder> recorder;
  if (!options.audioOut.empty()) {
    recorder = engine::MixRecorder::open(options.audioOut, *audio, error);
    if (!recorder) {
      std::cerr << "error: " << error << "\n";
      return 1;
    }
    audio = recorder.get();
  }

  int status = 0;
  {
    // The worker making the first scene's sounds still reads `scenes`.
    const std::unique_ptr<engine::Engine> started =
        Ormund::startEngine(options, config, window, renderer, audio, scenes, firstScene);
    engine::Engine& eng = *started;

    if (!options.scene.empty() && eng.scenes().activeScene() != options.scene) {
      std::cerr << "error: scene \"" << options.scene << "\" cannot be shown (see the error above)\n";
      status = 1;
    } else if (!options.script.empty()) {
      status = runScript(eng, options.script);
    } else if (options.frames) {
      eng.stepFrames(static_cast<int>(*options.frames));
    } else if (!options.screenshot.empty() || (options.headless && !options.replay.empty())) {
      eng.step();
    } else {
      eng.run();
    }
    if (!options.screenshot.empty() && status == 0) {
      if (!renderer->screenshot(options.screenshot, error)) {
        std::cerr << "error: " << error << "\n";
        status = 1;
      }
    }
  }
  // What a failed save left unsaved is tried once more.
  const bool saved = engine::Prefs::save();
  // Ended by a signal: the saves above ran; the status still says how it ended.
  if (engine::quitSignal()) return 128 + engine::quitSignal();
  return saved ? status : kUnsavedStatus;
}
