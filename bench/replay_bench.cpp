// Hour-long runs of both games played by the bots, recorded, and played back
// headless within one frame, as continuing a run does: the record's size per
// minute of play, and the time a replay takes (whole runs replayed a second).
// Each bot plays at its own speed (hundreds of moves a minute, dozens of
// board runs an hour) and at a player's pace (a move every second and a half
// on the board, twenty seconds at the shop before each fight).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bots/battle_bot.h"
#include "bots/board_bot.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"
#include "scenes/runs/runs.h"

namespace {

constexpr double kStepsPerMinute = 3600.0;

struct Stage {
  explicit Stage(const std::string& scene) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    engine::Prefs::open("");
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{}, nullptr, nullptr, &audio);
    eng->scenes().setBuildList(Ormund::buildList());
    eng->scenes().loadNow(eng->scenes().indexOf(scene));
  }
  engine::RecordingAudio audio;
  std::unique_ptr<engine::Engine> eng;
};

engine::RunRecord playBoard(double minutes, bool playersPace) {
  engine::Random::seed(3);
  Stage stage(Ormund::runs::kBoardGame);
  board_tests::BoardBot bot(*stage.eng, 3);
  while (stage.eng->runs().steps() < minutes * kStepsPerMinute) {
    bot.step();
    if (playersPace) stage.eng->stepSeconds(1.5);
  }
  return stage.eng->runs().record();
}

engine::RunRecord playBattle(double minutes, bool playersPace) {
  engine::Random::seed(3);
  Stage stage(Ormund::runs::kBattleGame);
  battle_testing::BattleBot bot(*stage.eng);
  while (stage.eng->runs().steps() < minutes * kStepsPerMinute) {
    bot.prepare();
    if (playersPace) stage.eng->stepSeconds(20.0);
    bool won = false;
    bot.fight(120.0, won);
    stage.eng->stepSeconds(4.5);
  }
  return stage.eng->runs().record();
}

// ORMUND_BENCH_RECORDS=DIR keeps each hour played there, to replay it with the program itself.
void keep(const engine::RunRecord& record, bool playersPace) {
  const char* dir = std::getenv("ORMUND_BENCH_RECORDS");
  if (!dir || !*dir) return;
  const std::string name = record.game + (playersPace ? "-players-pace" : "-bots-pace") + ".ormrun";
  std::ofstream(std::filesystem::path(dir) / name, std::ios::binary) << engine::encodeRecord(record);
}

void Replay(benchmark::State& state, engine::RunRecord (*play)(double, bool)) {
  const engine::RunRecord record = play(60.0, state.range(0) != 0);
  keep(record, state.range(0) != 0);
  const double minutes = static_cast<double>(record.steps) / kStepsPerMinute;
  for (auto _ : state) {
    Ormund::runs::NextRun next;
    next.kind = Ormund::runs::NextRun::Kind::Continue;
    next.record = record;
    Ormund::runs::setNext(next);
    Stage stage(record.game);
    stage.eng->step();  // the whole run, caught up
    if (stage.eng->runs().steps() != record.steps) state.SkipWithError("the replay did not reach the record's end");
  }
  const double bytes = static_cast<double>(engine::encodeRecord(record).size());
  state.counters["minutes_of_play"] = minutes;
  state.counters["moves_per_minute"] = static_cast<double>(record.moves.size()) / minutes;
  state.counters["bytes_per_minute"] = bytes / minutes;
  state.counters["runs_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BoardGameHourReplayed(benchmark::State& state) { Replay(state, playBoard); }
void AutoBattlerHourReplayed(benchmark::State& state) { Replay(state, playBattle); }
// 1: at a player's pace, 0: at the bot's.
BENCHMARK(BoardGameHourReplayed)->ArgName("players_pace")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(AutoBattlerHourReplayed)->ArgName("players_pace")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
