// Headless combat of 10 player units against a full 32-unit enemy roster at a
// fixed 60 Hz step: time per simulated frame and heap allocations per frame
// once the fight is under way.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/allocation_counter.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "bots/units_arena.h"

namespace {
long launches = 0;
}

namespace {

using namespace units_testing;

constexpr int kWarmUpFrames = 120;

// Counts projectile launches, to tell their allocations from the rest.
class CountedProjectile : public Ormund::Projectile {
  ENGINE_COMPONENT(CountedProjectile)
 public:
  void awake() override {
    ++launches;
    Projectile::awake();
  }
};

struct Battle {
  explicit Battle(bool ranged) : engine(engine::EngineConfig{}, nullptr, nullptr, &audio), arena(engine.world()) {
    KindSpec melee;
    melee.health = 1000000;  // the fight outlasts the measurement
    melee.moveSpeed = 8;
    KindSpec archer = melee;
    archer.name = "Archer";
    archer.range = 3;
    archer.ranged = ranged;
    const PawnStatsPtr meleeKind = arena.kind(melee);
    const PawnStatsPtr archerKind = arena.kind(archer);
    if (ranged) {
      engine::GameObject& shot = *archerKind->projectilePrefab;
      engine.world().destroyImmediate(*shot.getComponent<Projectile>());
      shot.addComponent<CountedProjectile>();
    }
    for (int i = 0; i < 10; ++i) arena.spawn(i % 2 ? archerKind : meleeKind, i % 8, i / 8, true);
    for (int i = 0; i < 32; ++i) arena.spawn(i % 3 ? meleeKind : archerKind, i % 8, 4 + i / 8, false);
    engine.stepFrames(1);
    arena.startCombat();
    engine.stepFrames(kWarmUpFrames);
  }
  int projectilesInFlight() const { return static_cast<int>(engine.world().findObjectsOfType<Projectile>().size()); }

  engine::RecordingAudio audio;
  mutable engine::Engine engine;
  CombatArena arena;
};

void run(benchmark::State& state, bool ranged) {
  engine::Log::setSink([](engine::LogLevel, std::string_view) {});
  Battle battle(ranged);
  long frames = 0;
  const long before = bench::allocations;
  const long launchedBefore = launches;
  for (auto _ : state) {
    battle.engine.step();
    ++frames;
  }
  const long allocated = bench::allocations - before;
  const long launched = launches - launchedBefore;
  state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
  state.counters["launches_per_frame"] = static_cast<double>(launched) / static_cast<double>(frames);
  state.counters["projectiles_in_flight"] = battle.projectilesInFlight();
  state.counters["player_units_alive"] = static_cast<double>(battle.arena.army_->ActivePlayerPawns().size());
  engine::Log::setSink({});
}

void BM_CombatFrameMelee(benchmark::State& state) { run(state, false); }
void BM_CombatFrameWithProjectiles(benchmark::State& state) { run(state, true); }

}  // namespace

BENCHMARK(BM_CombatFrameMelee)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatFrameWithProjectiles)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
