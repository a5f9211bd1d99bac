#include "engine/replay/run_log.h"

#include <vector>

#include "engine/platform/random.h"
#include "tests/support/headless.h"

namespace {

using engine::Move;
using engine::RunLog;
using engine::RunRecord;

struct Taken {
  std::uint64_t step;  // of the run
  int kind, draw;
  bool operator==(const Taken&) const = default;
};

class RunLogTest : public testing_support::HeadlessTest {
 protected:
  RunLogTest() {
    runs().taker = [this](const Move& m) {
      taken_.push_back({runs().steps(), m.kind, engine::Random::range(0, 1000000)});
    };
  }
  RunLog& runs() { return eng().runs(); }

  // A run with moves between frames, two of them before the same step.
  RunRecord playOne() {
    RunRecord fresh;
    fresh.game = "Test";
    fresh.seed = 99;
    runs().begin(fresh);
    frames(3);
    runs().make(Move(1, {}));
    frames(10);
    runs().make(Move(2, {5}));
    runs().make(Move(3, {-5, 6}));
    frames(5);
    return runs().record();
  }

  std::vector<Taken> taken_;
};

TEST_F(RunLogTest, MovesAreTakenAtTheNextStepAndPlayBackAtTheSameStepsWithTheSameDraws) {
  const RunRecord record = playOne();
  const std::vector<Taken> live = taken_;
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[0].step, 3u);
  EXPECT_EQ(live[1].step, 13u);
  EXPECT_EQ(live[2].step, 13u);
  EXPECT_EQ(record.steps, 18u);
  EXPECT_EQ(record.moves[2].move, Move(3, {-5, 6}));

  taken_.clear();
  frames(7);  // elsewhere in the program's life: the record knows only its own steps
  runs().play(record, 0, false);
  EXPECT_TRUE(runs().catchingUp());
  EXPECT_FALSE(runs().counts());
  frames(1);  // the whole run, within one frame
  EXPECT_EQ(taken_, live);
  EXPECT_FALSE(runs().playing());
  EXPECT_EQ(runs().steps(), 18u);  // where the record ends, as the player left it
}

TEST_F(RunLogTest, WhileARecordPlaysThePlayerIsIgnoredAndTakesOverAtItsEnd) {
  const RunRecord record = playOne();
  taken_.clear();
  runs().play(record, 2, true);
  frames(1);
  EXPECT_FALSE(runs().make(Move(7, {})));
  EXPECT_FALSE(runs().counts());
  frames(8);  // two steps a frame: the record's 18 steps in 9 frames
  EXPECT_EQ(taken_.size(), 3u);
  EXPECT_FALSE(runs().playing());
  EXPECT_TRUE(runs().make(Move(7, {})));
  frames(1);
  ASSERT_EQ(runs().record().moves.size(), 4u);
  EXPECT_EQ(runs().record().moves.back().step, 18u);
  EXPECT_FALSE(runs().counts());  // a watched run is never the player's own
}

TEST_F(RunLogTest, ARunsSettingsAreRecordedAndReadBackInItsReplay) {
  RunRecord fresh;
  runs().begin(fresh);
  EXPECT_EQ(runs().setting("difficulty", 4), 4);
  EXPECT_EQ(runs().setting("difficulty", 5), 4);  // fixed for the run
  EXPECT_TRUE(runs().counts());
  const RunRecord record = runs().record();
  runs().play(record, 0, false);
  EXPECT_EQ(runs().setting("difficulty", 9), 4);
  EXPECT_EQ(runs().setting("unknown", 9), 9);
  EXPECT_TRUE(runs().counts());  // nothing to play: the player's run goes on at once
}

TEST_F(RunLogTest, WithoutARunMovesAreStillTakenButNotRecorded) {
  runs().make(Move(1, {}));
  EXPECT_TRUE(taken_.empty());
  frames(1);
  EXPECT_EQ(taken_.size(), 1u);
  EXPECT_TRUE(runs().record().moves.empty());
}

}  // namespace
