// The start screen, a board game well into a run and an auto-battler fight,
// drawn in a 1280 x 720 window: wall time and CPU time of the whole process
// (the rasteriser's threads included) per frame, over 300 frames, with no
// frame cap. Run it under Xvfb (xvfb-run -a -s "-screen 0 1280x720x24") to measure the
// software renderer. Without a display it reports the error and measures nothing.
// ORMUND_BENCH_SHOTS=DIR saves each scene's last measured frame as DIR/NAME.png,
// the same frame every run, to compare the picture before and after a change.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "auto_battler/game_manager.h"
#include "auto_battler/gold_manager.h"
#include "board_game/game_mgr.h"
#include "engine/backends/sdl_gl/sdl_gl_platform.h"
#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"
#include "bots/battle_bot.h"
#include "bots/board_bot.h"

namespace {

constexpr int kFrames = 300;

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Windowed {
  // helpSeen: the preference that says the scene's first-run help was seen.
  explicit Windowed(int scene, const char* helpSeen = nullptr) {
    engine::Log::setMinimumLevel(engine::LogLevel::Warning);
    engine::Prefs::open("");
    if (helpSeen) engine::Prefs::setInt(helpSeen, 1);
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
    engine::Scenes& scenes = eng->scenes();
    if (!scenes.loadNow(scene) || scenes.activeScene() != scenes.nameAt(scene)) {
      error = "the scene could not be built (are the assets beside the benchmark?)";
      eng.reset();
      return;
    }
    eng->stepFrames(2);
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
    // A skipped repetition aborts the statistics with an unrelated message.
    std::fprintf(stderr, "%s: %s\n", name, w.error.c_str());
    std::exit(1);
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

// Several years in, mid-year: pieces on the board and in the box, and the
// first-run help already seen, as a returning player has it.
void BoardGameMidRun(benchmark::State& state) {
  Windowed w(2, "help_seen_board_game");
  if (w.eng) {
    board_tests::BoardBot bot(*w.eng);
    while (bot.years < 6) bot.step();
    const Ormund::GameMgr& game = *Ormund::GameMgr::Instance();
    for (int steps = 0; steps < 40 && (game.AllOnTheChessboardChess.size() < 2 || game.AllPrepareChess.empty()); ++steps)
      bot.step();
  }
  measure(state, w, "board");
}

// Round 7's army against the one a strong player has by then, measured from
// the round's start: the fight lasts longer than the frames measured.
void AutoBattlerFight(benchmark::State& state) {
  Windowed w(3, "help_seen_auto_battler");
  if (w.eng) {
    Ormund::GameManager& game = *Ormund::GameManager::Instance();
    Ormund::GoldManager::Instance()->GainGold(60);
    game.SetCurrentRound(6);
    {
      battle_testing::BattleBot bot(*w.eng);
      bot.prepare();
    }
    game.BeginRound();
  }
  measure(state, w, "fight");
}

}  // namespace

BENCHMARK(StartScreen)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BoardGameMidRun)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AutoBattlerFight)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
