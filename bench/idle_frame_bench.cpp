// A frame of a scene waiting for the player, headless at the fixed 60 Hz
// step with the pointer resting over it and the render list collected as a
// window would: time and heap allocations per frame. Nothing moves under the
// pointer, so nothing should need picking again, and nothing should allocate.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"

namespace {

class ListingRenderer final : public engine::Renderer {
 public:
  void render(const engine::RenderList& list) override { benchmark::DoNotOptimize(list.ui.size()); }
  bool screenshot(const std::string&, std::string&) override { return false; }
};

// `pointer` in screen pixels of the default 1280 x 720 screen.
void idle(benchmark::State& state, const char* scene, const char* helpSeen, glm::vec2 pointer) {
  engine::Log::setMinimumLevel(engine::LogLevel::Warning);
  engine::Prefs::open("");
  if (helpSeen) engine::Prefs::setInt(helpSeen, 1);
  engine::Random::seed(7);
  engine::RecordingAudio audio;
  ListingRenderer renderer;
  engine::Engine eng(engine::EngineConfig{}, nullptr, &renderer, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  eng.scenes().loadNow(eng.scenes().indexOf(scene));
  eng.setInputOverride([pointer](engine::RawInput& raw) {
    raw.pointer = pointer;
    raw.pointerInside = true;
  });
  eng.stepFrames(240);  // past the first frames, the hover's answer and the scene's opening motion
  const long before = bench::allocations;
  for (auto _ : state) eng.step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
  eng.setInputOverride({});
}

// Over the monster, between its idle motions.
void StartScreen(benchmark::State& state) { idle(state, "Start", nullptr, {640.0f, 330.0f}); }
// A new run's first year, over the board.
void BoardWaiting(benchmark::State& state) { idle(state, "Main", "help_seen_board_game", {640.0f, 380.0f}); }
// The shop of the first round, over the board.
void ShopWaiting(benchmark::State& state) { idle(state, "AutoBattler", "help_seen_auto_battler", {640.0f, 360.0f}); }

}  // namespace

BENCHMARK(StartScreen)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoardWaiting)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShopWaiting)->Iterations(600)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
