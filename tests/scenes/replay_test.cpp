// Whole runs of both games played by the bots, recorded, and played back at
// other frame rates, fight speeds and screen shapes: the game must pass
// through the same states step by step and take the same moves at the same
// steps.
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "auto_battler/game_manager.h"
#include "auto_battler/battle_moves.h"
#include "auto_battler/gold_manager.h"
#include "auto_battler/ladder.h"
#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/experience_manager.h"
#include "auto_battler/shop_slot.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/user_interface_manager.h"
#include "board_game/enemy.h"
#include "board_game/life_attributes.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"
#include "scenes/runs/runs.h"
#include "services/settings/game_settings.h"
#include "bots/battle_bot.h"
#include "bots/board_bot.h"

namespace {

using engine::RecordedMove;
using engine::RunRecord;

// Folds what decides a game's future into one number, and beside it where
// things stand: a tall screen moves the urn and the bell, and what flies from
// them, so places are compared only between runs on one screen shape.
struct State {
  std::uint64_t game = 0, places = 0;
  bool operator==(const State&) const = default;
};

class Digest {
 public:
  template <class T>
  void add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001b3ull;
  }
  void add(glm::vec3 v) { add(v.x), add(v.y), add(v.z); }
  void add(const std::string& text) {
    for (unsigned char b : text) hash_ = (hash_ ^ b) * 0x100000001b3ull;
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

State boardState() {
  using namespace Ormund;
  Digest d, places;
  GameMgr& game = *GameMgr::Instance();
  d.add(PlayerAttributes::PA->Hp), d.add(game.NumberrRound), d.add(game.AttackRound), d.add(game.difficulty);
  d.add(static_cast<int>(game.state)), d.add(EnemyCtr::Instance()->Attack_int), d.add(EnemyCtr::Instance()->AttackNum);
  for (const ChessList* list : {&game.AllDrawChessPile, &game.AllPrepareChess, &game.AllOnTheChessboardChess}) {
    d.add(list->size());
    for (const auto& chess : *list) {
      d.add(chess->gameObject().name()), d.add(chess->Hp), d.add(static_cast<int>(chess->chessState));
      d.add(static_cast<int>(chess->skillType)), d.add(chess->PG), places.add(chess->transform().position());
    }
  }
  for (const auto& node : CheckerboardCTR::Instance()->AllNodes) d.add(node->Position_Map.x), d.add(node->Position_Map.y);
  return {d.value(), places.value()};
}

State battleState() {
  using namespace Ormund;
  Digest d, places;
  d.add(GameManager::Instance()->CurrentRound()), d.add(GameManager::Instance()->InCombat());
  d.add(GoldManager::Instance()->CurrentGold()), d.add(ExperienceManager::Instance()->CurrentExperience());
  for (const auto& slot : UserInterfaceManager::Instance()->ShopSlots()) d.add(slot->Pawn() ? slot->Pawn()->name : "");
  for (Pawn* unit : engine::World::current().findObjectsOfType<Pawn>()) {
    d.add(unit->gameObject().name());
    // A unit in the player's hand follows the pointer, which a replay does not
    // have: there it stands on its tile until the drop.
    const PawnDragManager& drag = *PawnDragManager::Instance();
    const bool held = &unit->gameObject() == drag.PawnBeingDragged().get();
    places.add(held ? drag.TileDraggedFrom()->transform().position() : unit->transform().position());
    if (auto* health = unit->getComponent<HealthAndMana>()) d.add(health->CurrentHealth()), d.add(health->CurrentMana());
  }
  return {d.value(), places.value()};
}

// Notes the game's state at every step, after every other component has updated.
class StepStates : public engine::Component {
  ENGINE_COMPONENT(StepStates)
 public:
  State (*state)() = nullptr;
  std::vector<State>* states = nullptr;
  void update() override { states->push_back(state()); }
};

struct Pace {
  float frameTime;
  int fightSpeed;
  glm::vec2 screen{1280.0f, 720.0f};
  bool atOnce = false;  // caught up within one frame, without what only looks
};

const Pace kPaces[] = {
    {1.0f / 30.0f, 1}, {1.0f / 60.0f, 1}, {1.0f / 144.0f, 1}, {1.0f / 30.0f, 2}, {1.0f / 60.0f, 2}, {1.0f / 144.0f, 2},
    {1.0f / 60.0f, 1, {720.0f, 1280.0f}},  // a phone held upright
    {1.0f / 60.0f, 1, {1280.0f, 720.0f}, true},  // as a run is continued
};

class ReplayTest : public ::testing::Test {
 protected:
  ReplayTest() { engine::Log::setMinimumLevel(engine::LogLevel::Error); }
  ~ReplayTest() override {
    engine_.reset();
    engine::Log::setMinimumLevel(engine::LogLevel::Info);
    setFightSpeed(1);
  }

  static void setFightSpeed(int speed) {
    services::Settings s = services::GameSettings::current();
    s.fightSpeed = speed;
    services::GameSettings::apply(s);
  }

  // A fresh engine at `pace` with `scene` built, its states and moves noted.
  void open(const std::string& scene, const Pace& pace, State (*state)()) {
    engine_.reset();
    engine::EngineConfig config;
    config.frameTime = pace.frameTime;
    config.screenSize = pace.screen;
    engine_ = std::make_unique<engine::Engine>(config, nullptr, nullptr, &audio_);
    setFightSpeed(pace.fightSpeed);
    eng().scenes().setBuildList(Ormund::buildList());
    ASSERT_TRUE(eng().scenes().loadNow(eng().scenes().indexOf(scene)));
    states_.clear();
    taken_.clear();
    auto& notes = eng().world().createObject("StepStates").addComponent<StepStates>();
    notes.state = state;
    notes.states = &states_;
    engine::RunLog& runs = eng().runs();
    runs.taker = [&runs, this, inner = runs.taker](const engine::Move& m) {
      taken_.push_back({runs.steps(), m});
      inner(m);
    };
  }

  // Plays `record` back at `pace` and compares it with the live run, step by step.
  void replay(const RunRecord& record, const Pace& pace, State (*state)(), const std::vector<State>& live,
              const std::vector<RecordedMove>& liveMoves) {
    SCOPED_TRACE(::testing::Message() << "at " << 1.0f / pace.frameTime << " frames a second, fights at x"
                                      << pace.fightSpeed << ", " << pace.screen.x << "x" << pace.screen.y
                                      << (pace.atOnce ? ", at once" : ""));
    Ormund::runs::NextRun next;
    next.kind = Ormund::runs::NextRun::Kind::Watch;
    next.speed = pace.atOnce ? 0 : 1;
    next.record = record;
    Ormund::runs::setNext(next);
    open(record.game, pace, state);
    for (int frame = 0; frame < 1000000 && eng().runs().playing(); ++frame) eng().step();
    ASSERT_GE(states_.size(), live.size());
    const bool placesToo = pace.screen == glm::vec2(1280.0f, 720.0f);
    for (std::size_t step = 0; step < live.size(); ++step) {
      ASSERT_EQ(states_[step].game, live[step].game) << "the replay left the run at step " << step << " of " << live.size();
      if (placesToo) {
        ASSERT_EQ(states_[step].places, live[step].places) << "things stand elsewhere at step " << step;
      }
    }
    EXPECT_EQ(taken_, liveMoves);
  }

  // The live run just played, every move of it recorded in order, replayed at every pace.
  void replayAtEveryPace(State (*state)(), std::size_t fewestMoves) {
    const std::vector<State> live = states_;
    const std::vector<RecordedMove> moves = taken_;
    const RunRecord record = eng().runs().record();
    ASSERT_EQ(moves, record.moves) << "every move taken is in the record, in order";
    ASSERT_GT(record.moves.size(), fewestMoves);
    for (const Pace& pace : kPaces) replay(record, pace, state, live, moves);
  }

  engine::Engine& eng() { return *engine_; }

  engine::RecordingAudio audio_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<State> states_;
  std::vector<RecordedMove> taken_;
};


TEST_F(ReplayTest, WholeBoardGameRunsReplayStepByStepAtAnyPace) {
  engine::Random::seed(11);
  open(Ormund::runs::kBoardGame, kPaces[1], boardState);
  board_tests::BoardBot bot(eng(), 5);
  for (int action = 0; action < 20000 && bot.wins + bot.losses < 2; ++action) bot.step();
  ASSERT_EQ(bot.wins + bot.losses, 2) << "two whole runs";
  replayAtEveryPace(boardState, 50);
}

TEST_F(ReplayTest, AutoBattlerGamesReplayStepByStepAtAnyPaceAndFightSpeed) {
  engine::Random::seed(12);
  open(Ormund::runs::kBattleGame, kPaces[1], battleState);
  {
    battle_testing::BattleBot bot(eng());  // it feeds this engine its pointer
    for (int round = 0; round < 5; ++round) {
      bot.prepare();
      bool won = false;
      ASSERT_TRUE(bot.fight(90.0, won));
      eng().stepSeconds(4.5);
    }
  }
  replayAtEveryPace(battleState, 10);
}

// The way of playing goes with the run: a Ladder replays as a Ladder whatever
// the player has chosen since, and a record from before there were ways
// replays as the endless game it was.
TEST_F(ReplayTest, TheWayOfPlayingIsTheRunsOwn) {
  auto choose = [](services::BattleWay way) {
    services::Settings s = services::GameSettings::current();
    s.battleWay = way;
    services::GameSettings::apply(s);
  };
  choose(services::BattleWay::Ladder);
  engine::Random::seed(13);
  open(Ormund::runs::kBattleGame, kPaces[1], battleState);
  for (int round = 0; round < 3; ++round) {
    Ormund::makeBattleMove(Ormund::BattleMove::StartRound);
    eng().stepSeconds(5.0);
  }
  const int health = Ormund::Ladder::Find()->Health();
  ASSERT_LT(health, 100);
  RunRecord record = eng().runs().record();
  ASSERT_NE(record.setting(Ormund::runs::kBattleWaySetting), nullptr);

  choose(services::BattleWay::Endless);
  auto watch = [this](const RunRecord& played) {
    Ormund::runs::NextRun next;
    next.kind = Ormund::runs::NextRun::Kind::Watch;
    next.record = played;
    Ormund::runs::setNext(next);
    open(played.game, kPaces[1], battleState);
    for (int frame = 0; frame < 100000 && eng().runs().playing(); ++frame) eng().step();
  };
  watch(record);
  ASSERT_NE(Ormund::Ladder::Find(), nullptr);
  EXPECT_EQ(Ormund::Ladder::Find()->Health(), health);

  std::erase_if(record.settings, [](const auto& s) { return s.first == Ormund::runs::kBattleWaySetting; });
  choose(services::BattleWay::Ladder);
  watch(record);
  EXPECT_EQ(Ormund::Ladder::Find(), nullptr);
  choose(services::BattleWay::Endless);
}

}  // namespace
