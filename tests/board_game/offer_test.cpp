/*
 * Drives the draw machine through an offer: how scripts see the offered pieces, how the machine
 * comes in, how a bell replaces an offer, and how a tap takes a piece. The fixture brings a run to
 * its first offer, then tests act through scripts, handler calls or clicks at a screen point.
 * Results are read from the slots' Reward and IsEmpty, the urn's pile AllDrawChessPile, the
 * machine's position and the recorded sounds and logs. Game time has to be advanced with frames or
 * seconds before presses and movements show their effect.
 */
#include <sstream>

#include "board_game/draw_machine.h"
#include "engine/automation/script_runner.h"
#include "engine/input/picking.h"
#include "engine/tween/tweens.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {

using namespace Ormund;

// A run under way, with the first offer presented.
class OfferTest : public MainSceneTest {
 protected:
  // The sounds are cleared last, so a whoosh count in a test leaves out whatever the first offer
  // played.
  void SetUp() override {
    loadMain();
    display().StartGame();
    seconds(1.0);
    audio_.clear();
  }
  DrawCtr& machine() { return *DrawCtr::Instance(); }
  glm::vec3 body() { return machine().Draw->transform().position(); }
  // Pieces outside play: the ones on offer, plus any an offer failed to clear.
  int offeredPieces() {
    int n = 0;
    for (ChessCtr* chess : eng().world().findObjectsOfType<ChessCtr>()) n += chess->chessState == ChessState::None;
    return n;
  }
};

TEST_F(OfferTest, ScriptsFindTheOfferedPiecesThatHoverAccepts) {
  std::ostringstream out;
  engine::ScriptRunner runner(eng(), out);
  ASSERT_TRUE(runner.run("list"));
  // A copy taken before the hovers, which write to the same stream. The closing quote in the
  // search below stops a path from matching as the mere beginning of a longer one.
  const std::string listed = out.str();
  for (const auto& slot : machine().rewardCtrs) {
    ASSERT_TRUE(slot->Reward);
    const std::string path = slot->Reward->path();
    EXPECT_NE(listed.find("\"path\":\"" + path + "\""), std::string::npos) << path;
    EXPECT_TRUE(runner.run("hover \"" + path + "\"")) << out.str();
  }
}

TEST_F(OfferTest, AMachineWithoutSlotsStillComesInAndSoundsButMakesNoPiece) {
  machine().rewardCtrs.clear();
  // Back at its start, so that standing at EndPoint later proves that Go moved it.
  machine().Draw->transform().setPosition(machine().StartPoint->position());
  std::size_t pieces = eng().world().findObjectsOfType<ChessCtr>().size();
  machine().Go();
  EXPECT_EQ(audio_.count("whoosh"), 1);
  seconds(0.6);
  EXPECT_LT(glm::distance(body(), machine().EndPoint->position()), 1e-3f);
  EXPECT_EQ(eng().world().findObjectsOfType<ChessCtr>().size(), pieces);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

TEST_F(OfferTest, ABellDuringAnUntakenOfferReplacesItWithANewOne) {
  std::vector<engine::Ref<engine::GameObject>> old;
  // These handles turn false once their object is destroyed, which is how the old pieces are
  // checked after the bell.
  for (auto& slot : machine().rewardCtrs) old.push_back(slot->Reward);
  std::size_t pile = game().AllDrawChessPile.size();
  ringBell();
  seconds(1.5);
  for (auto& piece : old) EXPECT_FALSE(piece) << "an unchosen piece outlived its offer";
  for (auto& slot : machine().rewardCtrs) {
    ASSERT_TRUE(slot->Reward);
    EXPECT_FALSE(slot->IsEmpty);
    EXPECT_EQ(slot->Reward->transform().parent(), slot->Girdposition.get());
  }
  EXPECT_EQ(offeredPieces(), static_cast<int>(machine().rewardCtrs.size()));
  EXPECT_EQ(game().AllDrawChessPile.size(), pile) << "an untaken offer adds nothing to the urn";
  EXPECT_LT(glm::distance(body(), machine().EndPoint->position()), 1e-3f);

  // And the new offer can be taken.
  machine().rewardCtrs[0]->onPointerDown({});
  frames(1);
  EXPECT_EQ(game().AllDrawChessPile.size(), pile + 1);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

TEST_F(OfferTest, TappingTheSameSlotTwiceTakesItsPieceOnce) {
  RewardCtr& slot = *machine().rewardCtrs[1];
  glm::vec2 at;
  // Aimed while the machine still stands at the offer; both taps use this same screen point.
  ASSERT_TRUE(engine::Picking::aimPoint(slot.gameObject(), at));
  engine::Ref<engine::GameObject> taken = slot.Reward;
  std::size_t pile = game().AllDrawChessPile.size();
  clickAt(at);
  // Hold the machine where it presented the offer, as if the second tap came before it moved.
  engine::Tweens::current().kill(machine().Draw->transform());
  machine().Draw->transform().setPosition(machine().EndPoint->position());
  // Without this check the second tap could miss the slot and the test would pass without trying
  // anything.
  ASSERT_EQ(engine::Picking::pick(at).object, &slot.gameObject());
  clickAt(at);
  EXPECT_TRUE(slot.IsEmpty);
  EXPECT_EQ(game().AllDrawChessPile.size(), pile + 1);
  EXPECT_EQ(game().AllDrawChessPile.back().get(), taken->getComponent<ChessCtr>());
  EXPECT_EQ(audio_.count("whoosh"), 1) << "the machine is sent out once";
  EXPECT_EQ(offeredPieces(), 0);
}

}  // namespace board_tests
