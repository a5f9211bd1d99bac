// The start screen stepped headless at the fixed 60 Hz step, as
// `ormund --headless --scene Start` runs it: frames per second of wall time.
// The second case also collects each frame's render list, which a window run
// pays for on top before any drawing.
#include <benchmark/benchmark.h>

#include "engine/backends/headless/recording_audio.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "scenes/builders.h"

namespace {

// Counts frames and keeps the list it is handed, like a window would draw it.
class ListingRenderer final : public engine::Renderer {
 public:
  void render(const engine::RenderList& list) override { benchmark::DoNotOptimize(list.ui.size()); }
  bool screenshot(const std::string&, std::string&) override { return false; }
};

void stepStartScreen(benchmark::State& state, engine::Renderer* renderer) {
  engine::Log::setMinimumLevel(engine::LogLevel::Warning);
  engine::Prefs::open("");
  engine::RecordingAudio audio;
  engine::Engine eng(engine::EngineConfig{}, nullptr, renderer, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  eng.scenes().loadNow(eng.scenes().indexOf("Start"));
  eng.stepFrames(60);  // past every component's first frame
  for (auto _ : state) eng.step();
  state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void StartScreenHeadless(benchmark::State& state) { stepStartScreen(state, nullptr); }
BENCHMARK(StartScreenHeadless)->Unit(benchmark::kMicrosecond);

void StartScreenWithRenderList(benchmark::State& state) {
  ListingRenderer renderer;
  stepStartScreen(state, &renderer);
}
BENCHMARK(StartScreenWithRenderList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
