// Per-frame costs of the engine's hot paths, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

class Spinner : public Component {
  ENGINE_COMPONENT(Spinner)
 public:
  float angle = 0.0f;
  void update() override { angle += 0.5f; }
  Routine sleeper() {
    for (;;) co_await wait(1000.0);
  }
  Routine ticker() {
    for (;;) co_await nextFrame();
  }
};

struct Fixture {
  RecordingAudio audio;
  Engine engine{EngineConfig{}, nullptr, nullptr, &audio};
};

void reportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations()));
}

void BM_UpdateDispatch1000(benchmark::State& state) {
  Fixture f;
  for (int i = 0; i < 1000; ++i) f.engine.world().createObject("S").addComponent<Spinner>();
  f.engine.stepFrames(3);
  long before = bench::allocations;
  for (auto _ : state) f.engine.world().runUpdates();
  reportAllocations(state, before);
  state.counters["components"] = 1000;
}
BENCHMARK(BM_UpdateDispatch1000);

void BM_Frame1000WaitingRoutines(benchmark::State& state) {
  Fixture f;
  auto& s = f.engine.world().createObject("S").addComponent<Spinner>();
  for (int i = 0; i < 500; ++i) s.startRoutine("sleep", s.sleeper());
  for (int i = 0; i < 500; ++i) s.startRoutine("tick", s.ticker());
  f.engine.stepFrames(3);
  long before = bench::allocations;
  for (auto _ : state) f.engine.step();
  reportAllocations(state, before);
}
BENCHMARK(BM_Frame1000WaitingRoutines);

void BM_Frame1000Tweens(benchmark::State& state) {
  Fixture f;
  for (int i = 0; i < 1000; ++i) {
    auto& t = f.engine.world().createObject("T").transform();
    if (i % 2)
      f.engine.tweens().moveTo(t, {10, 0, 0}, 1e6f);
    else
      f.engine.tweens().shakePosition(t, {1e6f, glm::vec3(1.0f), 1, 90, false, true});
  }
  f.engine.stepFrames(3);
  long before = bench::allocations;
  for (auto _ : state) f.engine.step();
  reportAllocations(state, before);
}
BENCHMARK(BM_Frame1000Tweens);

void BM_CopyTenObjectTemplate(benchmark::State& state) {
  Fixture f;
  World& w = f.engine.world();
  GameObject& root = w.createTemplate("Piece");
  Transform* parent = &root.transform();
  root.addComponent<Spinner>();
  for (int i = 0; i < 9; ++i) {
    GameObject& child = w.createObject("Part", parent);
    child.addComponent<Spinner>();
    parent = i % 3 == 2 ? &root.transform() : &child.transform();
  }
  for (auto _ : state) {
    GameObject& copy = w.instantiate(root);
    benchmark::DoNotOptimize(&copy);
    state.PauseTiming();
    w.destroyImmediate(copy);
    w.flushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyTenObjectTemplate);

}  // namespace

BENCHMARK_MAIN();
