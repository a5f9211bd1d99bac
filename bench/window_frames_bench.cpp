// The start screen, a board game well into a run and an auto-battler fight,
// drawn in a 1280 x 720 window: wall time and CPU time of the whole process
// (the rasteriser's threads included) per frame, over 300 frames, with no
// frame cap. Run it under Xvfb (scripts/bench_window.sh) to measure the
// software renderer. Without a display it reports the error and measures nothing.
// ORMUND_BENCH_SHOTS=DIR saves each scene's last measured frame as DIR/NAME.png,
// the same frame every run, to compare the picture before and after a change.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>

#include "auto_battler/gold_manager.h"
#include "engine/automation/script_runner.h"
#include "engine/backends/sdl_gl/sdl_gl_platform.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"
#include "support/board_bot.h"

namespace {

constexpr int kFrames = 300;

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Windowed {
  explicit Windowed(int scene) {
    engine::Log::setMinimumLevel(engine::LogLevel::Warning);
    engine::Prefs::open("");
    engine::Random::seed(7);
    engine::SdlGlOptions options;
    options.audio = false;
    options.vsync = false;
    options.fps = 0;
    platform = engine::createSdlGlPlatform(options, error);
    if (!platform) return;
    engine::EngineConfig config;  // a fixed step, so every run shows the same frames
    eng = std::make_unique<engine::Engine>(config, &platform->window(), &platform->renderer(), &platform->audio());
    eng->scenes().setBuildList(Ormund::buildList());
    eng->scenes().loadNow(scene);
    eng->stepFrames(2);
  }
  bool run(const std::string& script) {
    std::ostringstream out;
    engine::ScriptRunner runner(*eng, out);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      if (!runner.run(line)) {
        error = out.str();
        return false;
      }
    }
    return true;
  }

  std::string error;
  std::unique_ptr<engine::SdlGlPlatform> platform;
  std::unique_ptr<engine::Engine> eng;
};

void saveShot(benchmark::State& state, Windowed& w, const char* name) {
  const char* folder = std::getenv("ORMUND_BENCH_SHOTS");
  if (!folder || !*folder) return;
  std::string error;
  if (!w.platform->renderer().screenshot(std::string(folder) + "/" + name + ".png", error))
    state.SkipWithError(error.c_str());
}

void measure(benchmark::State& state, Windowed& w, const char* name) {
  if (!w.eng) {
    state.SkipWithError(w.error.c_str());
    return;
  }
  double wall = 0.0, cpu = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    w.eng->stepFrames(kFrames);
    cpu += processCpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double frames = double(state.iterations()) * kFrames;
  state.counters["wall_ms_per_frame"] = 1e3 * wall / frames;
  state.counters["cpu_ms_per_frame"] = 1e3 * cpu / frames;
  saveShot(state, w, name);
}

void StartScreen(benchmark::State& state) {
  Windowed w(0);
  measure(state, w, "start");
}

void BoardGameMidRun(benchmark::State& state) {
  Windowed w(2);
  if (w.eng) {
    board_tests::BoardBot bot(*w.eng);
    while (bot.years < 6) bot.step();
    while (bot.placements < 12) bot.step();
  }
  measure(state, w, "board");
}

void AutoBattlerFight(benchmark::State& state) {
  Windowed w(3);
  if (w.eng) {
    Ormund::GoldManager::Instance()->GainGold(40);
    std::string script;
    for (int i = 0; i < 5; ++i) script += "click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot " + std::to_string(i) + "\"\n";
    const char* tiles[] = {"24 Position: (0, 3)", "26 Position: (2, 3)", "28 Position: (4, 3)",
                           "30 Position: (6, 3)", "19 Position: (3, 2)"};
    for (int i = 0; i < 5; ++i)
      script += "drag \"Bench/Bench Tile " + std::to_string(i) + "\" \"Chess Board/Player Tile " + tiles[i] + "\"\n";
    script += "click \"Canvas/Start Round Button\"\nframes 30\n";
    if (!w.run(script)) w.eng.reset();
  }
  measure(state, w, "fight");
}

}  // namespace

BENCHMARK(StartScreen)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BoardGameMidRun)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AutoBattlerFight)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
