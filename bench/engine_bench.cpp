// Per-frame costs of the engine's hot paths, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/allocation_counter.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/loop/engine.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

// The update does almost no work of its own, so the time measured is mostly that of the engine
// reaching it.
class Spinner : public Component {
  ENGINE_COMPONENT(Spinner)
 public:
  float angle = 0.0f;
  void update() override { angle += 0.5f; }
  // Stays suspended in one long wait, and stands for routines that are alive but have nothing to
  // do in a frame.
  Routine sleeper() {
    for (;;) co_await wait(1000.0);
  }
  // The opposite case, resumed again on each new frame.
  Routine ticker() {
    for (;;) co_await nextFrame();
  }
};

struct Fixture {
  // Declared before the engine, which is given its address: members are built in this order and
  // destroyed in reverse, so the audio outlives its user.
  RecordingAudio audio;
  Engine engine{EngineConfig{}, nullptr, nullptr, &audio};
};

// Call it after the timing loop, with a count read just before the loop, so that set-up
// allocations stay out of the average.
void reportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations()));
}

void BM_UpdateDispatch1000(benchmark::State& state) {
  Fixture f;
  for (int i = 0; i < 1000; ++i) f.engine.world().createObject("S").addComponent<Spinner>();
  f.engine.stepFrames(3);
  long before = bench::allocations;
  // Runs the update pass alone, not a whole frame as the routine and tween benchmarks do.
  for (auto _ : state) f.engine.world().runUpdates();
  reportAllocations(state, before);
  state.counters["components"] = 1000;
}
BENCHMARK(BM_UpdateDispatch1000);

void BM_Frame1000WaitingRoutines(benchmark::State& state) {
  Fixture f;
  auto& s = f.engine.world().createObject("S").addComponent<Spinner>();
  // All thousand routines belong to one component, half of them sleeping and half ticking.
  for (int i = 0; i < 500; ++i) s.startRoutine("sleep", s.sleeper());
  for (int i = 0; i < 500; ++i) s.startRoutine("tick", s.ticker());
  f.engine.stepFrames(3);
  long before = bench::allocations;
  for (auto _ : state) f.engine.step();
  reportAllocations(state, before);
}
BENCHMARK(BM_Frame1000WaitingRoutines);

// Moves and shakes as long as the games' (a fifth of a second to a second),
// each started again as it ends, so that a thousand are always running.
void BM_Frame1000Tweens(benchmark::State& state) {
  Fixture f;
  std::vector<Transform*> targets;
  for (int i = 0; i < 1000; ++i) targets.push_back(&f.engine.world().createObject("T").transform());
  // Refers to itself so that a finished tween can start its successor on the same target. The
  // callbacks hold it by reference, so it must stay in scope while frames are stepped.
  std::function<void(std::size_t)> start = [&](std::size_t i) {
    // Five lengths from 0.2 to 1.0 spread the restarts over many frames: target 7 is odd and gets
    // a move of 0.2 + 0.2 * 2 = 0.6 seconds.
    const float seconds = 0.2f + 0.2f * float(i % 5);
    Tween tween = i % 2 ? f.engine.tweens().moveTo(*targets[i], {10, 0, 0}, seconds)
                        : f.engine.tweens().shakePosition(*targets[i], {seconds, glm::vec3(1.0f), 10, 90, false, true});
    tween.onComplete([&start, i] { start(i); });
  };
  for (std::size_t i = 0; i < targets.size(); ++i) start(i);
  f.engine.stepFrames(3);
  long before = bench::allocations;
  for (auto _ : state) f.engine.step();
  reportAllocations(state, before);
  state.counters["tweens"] = double(f.engine.tweens().activeCount());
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
    // Hangs the nine parts in three chains of three: parts 0, 1 and 2 nest in one another, then
    // part 3 starts again at the root.
    parent = i % 3 == 2 ? &root.transform() : &child.transform();
  }
  for (auto _ : state) {
    GameObject& copy = w.instantiate(root);
    benchmark::DoNotOptimize(&copy);
    // Removing the copy is kept off the clock, and doing it every round stops copies from piling
    // up in the world.
    state.PauseTiming();
    w.destroyImmediate(copy);
    w.flushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyTenObjectTemplate);

}  // namespace

BENCHMARK_MAIN();
