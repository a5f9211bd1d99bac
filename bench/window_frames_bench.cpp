// The start screen, a board game late in a run and a late auto-battler
// fight, drawn in a 1280 x 720 window over 300 frames with no frame cap: wall
// time and CPU time per frame of the whole process (the rasteriser's threads
// included) and of the X server beside it. Run it under Xvfb
// (xvfb-run -a -s "-screen 0 1280x720x24") to measure the software renderer;
// it asks for one rasteriser thread (LP_NUM_THREADS=0) unless told otherwise,
// so that the figures measure the frame's work rather than the driver's
// threads. Without a display it reports the error and measures nothing.
// ORMUND_BENCH_SHOTS=DIR saves each scene's last measured frame as DIR/NAME.png,
// the same frame every run, to compare the picture before and after a change.
// ORMUND_BENCH_QUALITY=high|low draws at that quality level (default: auto,
// which is low on a software renderer).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "auto_battler/army_manager.h"
#include "board_game/game_mgr.h"
#include "bots/board_bot.h"
#include "bots/late_fight.h"
#include "engine/backends/sdl_gl/sdl_gl_platform.h"
#include "engine/core/scenes.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"

namespace {

// Frames stepped in one timed iteration. The counters divide by it, so they stay per-frame figures
// if it changes.
constexpr int kFrames = 300;

// Reads a clock that adds up the time of all threads, so CPU time per frame can exceed wall time.
// Only the difference between two readings is used.
double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The X server showing $DISPLAY (Xvfb, Xorg), found by its display
// argument, or 0 when there is none to be read.
pid_t xServer() {
  const char* display = std::getenv("DISPLAY");
  if (!display) return 0;
  std::string number = display;
  number = number.substr(number.find(':') == std::string::npos ? 0 : number.find(':'));
  number = number.substr(0, number.find('.'));
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string pid = entry.path().filename();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream file(entry.path() / "cmdline");
    std::vector<std::string> args;
    for (std::string arg; std::getline(file, arg, '\0');) args.push_back(arg);
    if (args.empty()) continue;
    const std::string program = std::filesystem::path(args[0]).filename();
    if (program != "Xvfb" && program != "Xorg" && program != "X") continue;
    for (const std::string& arg : args)
      if (arg == number) return static_cast<pid_t>(std::stol(pid));
  }
  return 0;
}

// User and system time of another process, in seconds.
double cpuSecondsOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(file, line);
  // The fields after the command, which is in parentheses and may hold spaces.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0.0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i == 14 || i == 15) ticks += std::stod(field);
  return ticks / double(sysconf(_SC_CLK_TCK));
}

struct Windowed {
  // helpSeen: the preference that says the scene's first-run help was seen.
  explicit Windowed(int scene, const char* helpSeen = nullptr) {
    engine::Log::setMinimumLevel(engine::LogLevel::Warning);
    engine::Prefs::open("");
    if (helpSeen) engine::Prefs::setInt(helpSeen, 1);
    engine::Random::seed(7);
    setenv("LP_NUM_THREADS", "0", 0);
    engine::SdlGlOptions options;
    options.audio = false;
    options.vsync = false;
    options.fps = 0;
    platform = engine::createSdlGlPlatform(options, error);
    if (!platform) return;
    if (const char* quality = std::getenv("ORMUND_BENCH_QUALITY"); quality && *quality) {
      const std::optional<engine::QualityChoice> choice = engine::parseQualityChoice(quality);
      if (!choice) {
        error = std::string("ORMUND_BENCH_QUALITY must be auto, high or low, not \"") + quality + "\"";
        platform.reset();
        return;
      }
      platform->renderer().chooseQuality(*choice);
    }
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
  const pid_t server = xServer();
  double wall = 0.0, cpu = 0.0, serverCpu = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    const double serverStart = server ? cpuSecondsOf(server) : 0.0;
    w.eng->stepFrames(kFrames);
    cpu += processCpuSeconds() - cpuStart;
    if (server) serverCpu += cpuSecondsOf(server) - serverStart;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double frames = double(state.iterations()) * kFrames;
  state.counters["wall_ms_per_frame"] = 1e3 * wall / frames;
  state.counters["cpu_ms_per_frame"] = 1e3 * cpu / frames;
  if (server) state.counters["x_server_cpu_ms_per_frame"] = 1e3 * serverCpu / frames;
  saveShot(state, w, name);
}

void StartScreen(benchmark::State& state) {
  Windowed w(0);
  measure(state, w, "start");
}

// A long run's board: every cell of the grown region taken, the box full and
// pieces left in the urn, and the first-run help already seen, as a
// returning player has it.
void BoardGameFull(benchmark::State& state) {
  Windowed w(2, "help_seen_board_game");
  if (w.eng) {
    board_tests::BoardBot bot(*w.eng);
    while (bot.years < 6) bot.step();
    bot.takeEveryCell(12);
    const Ormund::GameMgr& game = *Ormund::GameMgr::Instance();
    state.counters["pieces_on_board"] = double(game.AllOnTheChessboardChess.size());
    state.counters["pieces_in_box"] = double(game.AllPrepareChess.size());
    state.counters["pieces_in_urn"] = double(game.AllDrawChessPile.size());
  }
  measure(state, w, "board");
}

// The last roster's round, its number on the interface, against the strong
// bot's army at the top level, measured from the round's start: most of both
// armies stand through the frames measured.
void AutoBattlerLateFight(benchmark::State& state) {
  Windowed w(3, "help_seen_auto_battler");
  if (w.eng) {
    battle_testing::beginLateFight(*w.eng, 14);
    const Ormund::ArmyManager& armies = *Ormund::ArmyManager::Instance();
    state.counters["player_units"] = double(armies.ActivePlayerPawns().size());
    state.counters["player_units_allowed"] = double(armies.MaxArmySize());
    state.counters["enemy_units"] = double(armies.ActiveEnemyPawns().size());
  }
  measure(state, w, "fight");
}

}  // namespace

BENCHMARK(StartScreen)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BoardGameFull)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AutoBattlerLateFight)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
