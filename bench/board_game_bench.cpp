// Headless bot play of the board game at a fixed 60 Hz step, with the board
// grown to all 36 cells at the start of every run: CPU time per simulated
// frame and simulated years per CPU second over 200 years.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/backends/headless/recording_audio.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "scenes/builders.h"
#include "bots/board_bot.h"

namespace {

constexpr int kYears = 200;

double cpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

void BoardGameBotYears(benchmark::State& state) {
  engine::Log::setMinimumLevel(engine::LogLevel::Warning);
  engine::Prefs::open("");
  engine::RecordingAudio audio;
  engine::Engine eng(engine::EngineConfig{}, nullptr, nullptr, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  eng.scenes().loadNow(2);
  eng.stepFrames(1);
  board_tests::BoardBot bot(eng);

  double cpu = 0.0;
  long frames = 0;
  int years = 0;
  for (auto _ : state) {
    int target = bot.years + kYears;
    long framesBefore = bot.frames;
    double start = cpuSeconds();
    while (bot.years < target) {
      if (Ormund::CheckerboardCTR::Instance()->AllNodes.size() < 36) board_tests::BoardBot::fillBoard();
      bot.step();
    }
    cpu += cpuSeconds() - start;
    frames += bot.frames - framesBefore;
    years += kYears;
  }
  state.counters["cpu_us_per_frame"] = 1e6 * cpu / double(frames);
  state.counters["frames_per_cpu_s"] = double(frames) / cpu;
  state.counters["years_per_cpu_s"] = double(years) / cpu;
  state.counters["runs_won"] = bot.wins;
  state.counters["runs_lost"] = bot.losses;
}
BENCHMARK(BoardGameBotYears)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
