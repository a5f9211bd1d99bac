// Headless combat at a fixed 60 Hz step: time per simulated frame and heap
// allocations per frame once the fight is under way. The bare arena (units
// and the managers they talk to, nothing shown) with 10 player units against
// a full 32-unit enemy roster; then a late round of the real auto-battler
// scene, figures, bars, effects and interface included, with the player's
// pointer resting over the board, beside the same two armies in the arena.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/allocation_counter.h"
#include "bots/late_fight.h"
#include "bots/units_arena.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"

namespace {
long launches = 0;
}

namespace {

using namespace units_testing;

// At 60 Hz, 120 frames let the fight run for two seconds before anything is measured.
constexpr int kWarmUpFrames = 120;

// Counts projectile launches, to tell their allocations from the rest.
class CountedProjectile : public Ormund::Projectile {
  ENGINE_COMPONENT(CountedProjectile)
 public:
  void awake() override {
    ++launches;
    // This override replaces the base awake, so the call is needed for the projectile's own set-up
    // to run.
    Projectile::awake();
  }
};

struct Battle {
  explicit Battle(bool ranged) : engine(engine::EngineConfig{}, nullptr, nullptr, &audio), arena(engine.world()) {
    KindRecipe melee;
    melee.health = 1000000;  // the fight outlasts the measurement
    melee.moveSpeed = 8;
    KindRecipe archer = melee;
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

  // Declaration order matters: members are built top down, the engine takes the address of audio,
  // and the arena takes the engine's world.
  engine::RecordingAudio audio;
  mutable engine::Engine engine;
  CombatArena arena;
};

void run(benchmark::State& state, bool ranged) {
  engine::Log::setSink([](engine::LogLevel, std::string_view) {});
  Battle battle(ranged);
  long frames = 0;
  // Both counters are read after the Battle is built, so set-up and warm-up stay out of the
  // results.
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

// The late round measured in both: the last roster, the one that stays.
constexpr int kLateRound = 14;
// Frames from the round's start before measuring, and measured: the units
// have met, and most of both armies still stand at the end.
constexpr int kLateWarmUpFrames = 60;
constexpr int kLateFrames = 240;

struct Placement {
  PawnStatsPtr stats;
  int column = 0, row = 0;
  bool player = false;
};

struct RealFight {
  RealFight() : engine(engine::EngineConfig{}, nullptr, nullptr, &audio) {
    engine::Prefs::open("");
    engine::Prefs::setInt("help_seen_auto_battler", 1);
    engine::Random::seed(7);
    engine.scenes().setBuildList(Ormund::buildList());
    engine.scenes().loadNow(engine.scenes().indexOf("AutoBattler"));
    engine.stepFrames(2);
    battle_testing::beginLateFight(engine, kLateRound);
    const auto& tiles = ChessBoardManager::Instance()->ChessBoardTiles();
    const glm::vec2 overBoard(engine::Camera::main()->worldToScreenPoint(tiles.at(3 + 4 * 8)->transform().position()));
    engine.setInputOverride([overBoard](engine::RawInput& raw) {
      raw.pointer = overBoard;
      raw.pointerInside = true;
    });
  }
  ~RealFight() { engine.setInputOverride({}); }
  std::vector<Placement> placements() const {
    std::vector<Placement> all;
    const ArmyManager& armies = *ArmyManager::Instance();
    for (const PawnList* side : {&armies.ActivePlayerPawns(), &armies.ActiveEnemyPawns()})
      for (const auto& unit : *side) {
        const glm::vec2 at = unit->getComponent<Movement>()->CurrentTile()->GridPosition();
        all.push_back({unit->getComponent<Pawn>()->Stats(), int(at.x), int(at.y), side == &armies.ActivePlayerPawns()});
      }
    return all;
  }
  int alive() const {
    const ArmyManager& armies = *ArmyManager::Instance();
    return static_cast<int>(armies.ActivePlayerPawns().size() + armies.ActiveEnemyPawns().size());
  }

  engine::RecordingAudio audio;
  engine::Engine engine;
};

// The real fight's two armies, read at its start.
const std::vector<Placement>& lateArmies() {
  static const std::vector<Placement> armies = [] {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    const std::vector<Placement> read = RealFight().placements();
    engine::Log::setSink({});
    return read;
  }();
  return armies;
}

KindRecipe recipeOf(const PawnStats& stats) {
  KindRecipe recipe;
  recipe.name = stats.name;
  recipe.origins = stats.origins;
  recipe.classes = stats.classes;
  recipe.minDamage = stats.minAttackDamage;
  recipe.maxDamage = stats.maxAttackDamage;
  recipe.baseAttackTime = stats.baseAttackTime;
  recipe.attackPoint = stats.attackPoint;
  recipe.range = stats.attackRange;
  recipe.moveSpeed = stats.moveSpeed;
  recipe.health = stats.health;
  recipe.mana = stats.mana;
  recipe.armor = stats.armor;
  recipe.manaPerAttack = stats.manaPerAttack;
  recipe.ranged = stats.attackRange > 1;
  recipe.star = stats.starRating;
  return recipe;
}

// The same two armies on the same tiles of the bare arena.
struct ArenaTwin {
  ArenaTwin() : engine(engine::EngineConfig{}, nullptr, nullptr, &audio), arena(engine.world()) {
    std::map<const PawnStats*, PawnStatsPtr> kinds;
    for (const Placement& p : lateArmies()) {
      PawnStatsPtr& kind = kinds[p.stats.get()];
      if (!kind) kind = arena.kind(recipeOf(*p.stats));
      arena.spawn(kind, p.column, p.row, p.player);
    }
    engine.stepFrames(1);
    arena.startCombat();
  }
  int alive() const {
    return static_cast<int>(arena.army_->ActivePlayerPawns().size() + arena.army_->ActiveEnemyPawns().size());
  }

  engine::RecordingAudio audio;
  engine::Engine engine;
  CombatArena arena;
};

template <class Fight>
void runLate(benchmark::State& state) {
  lateArmies();
  engine::Log::setSink([](engine::LogLevel, std::string_view) {});
  Fight fight;
  const int units = fight.alive();
  fight.engine.stepFrames(kLateWarmUpFrames);
  const long before = bench::allocations;
  for (auto _ : state) fight.engine.step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
  state.counters["units_at_start"] = units;
  state.counters["units_at_end"] = fight.alive();
  engine::Log::setSink({});
}

void BM_LateRoundRealScene(benchmark::State& state) { runLate<RealFight>(state); }
void BM_LateRoundArena(benchmark::State& state) { runLate<ArenaTwin>(state); }

}  // namespace

BENCHMARK(BM_CombatFrameMelee)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatFrameWithProjectiles)->Iterations(1200)->Unit(benchmark::kMicrosecond);
// Compare the two with --benchmark_enable_random_interleaving=true, so that
// both see the machine alike.
BENCHMARK(BM_LateRoundRealScene)->Iterations(kLateFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LateRoundArena)->Iterations(kLateFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
