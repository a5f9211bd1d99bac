/*
 * Follows pieces through a run: selected in the box, placed on a cell, settled into the urn, drawn
 * back, shattered, and offered by the draw machine. It also checks what a restart must reset.
 * Tests call the game's methods and pointer handlers directly, then advance time, because presses
 * wait for the next step and flights, draws and the enemy's blow take longer. The piece's
 * chessState, the cell's State, the box's slots and the pile have to agree after each move.
 */
#include "board_game/draw_machine.h"
#include "board_game/enemy.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {

using namespace Ormund;

class PiecesTest : public MainSceneTest {
 protected:
  // One second lets the opening draw and the first offer finish, so tests find pieces in the box
  // and rewards in the slots.
  void SetUp() override {
    loadMain();
    display().StartGame();
    seconds(1.0);
  }
  DrawCtr& machine() { return *DrawCtr::Instance(); }
};

TEST_F(PiecesTest, SelectionMovesBetweenPiecesOfTheBox) {
  ASSERT_GE(game().AllPrepareChess.size(), 2u);
  ChessCtr& first = *game().AllPrepareChess[0];
  ChessCtr& second = *game().AllPrepareChess[1];
  first.onPointerDown({});
  // A second press within the same step must leave the piece selected, not switch it off again.
  first.onPointerDown({});
  frames(1);  // presses are carried out at the next step
  EXPECT_EQ(first.chessState, ChessState::Select);
  EXPECT_TRUE(first.SelectEffect->activeSelf());
  const glm::vec3 selectedRing = first.SelectEffect->transform().localScale();
  second.onPointerEnter({});
  second.onPointerDown({});
  frames(1);
  EXPECT_EQ(first.chessState, ChessState::Prepare);
  EXPECT_FALSE(first.SelectEffect->activeSelf());
  // The ring a hover showed grows with the selection and shrinks back after.
  EXPECT_EQ(second.SelectEffect->transform().localScale(), selectedRing);
  EXPECT_EQ(game().SelectChess.get(), &second);
  EXPECT_EQ(game().state, GameState::SelectedChess);
  // The selection goes back while the pointer is still over the second piece, so its ring must
  // stay visible but return to the smaller hover size until the pointer leaves.
  first.onPointerDown({});
  frames(1);
  EXPECT_TRUE(second.SelectEffect->activeSelf()) << "still hovered";
  EXPECT_LT(second.SelectEffect->transform().localScale().x, selectedRing.x);
  second.onPointerExit({});
  EXPECT_FALSE(second.SelectEffect->activeSelf());
}

// Selecting enlarges the ring, so a scale that was not restored exactly would build up with each
// round of select, place and draw back. The first selected size is the reference for the other
// four.
TEST_F(PiecesTest, TheSelectionRingKeepsItsSizeOverManyPlacements) {
  ChessCtr& chess = *game().AllPrepareChess.at(0);
  NodeCtr& spot = *board().AllNodes.front();
  glm::vec3 firstSelected{0.0f};
  for (int year = 0; year < 5; ++year) {
    game().SelectChess_Method(chess);
    const glm::vec3 selected = chess.SelectEffect->transform().localScale();
    if (year == 0) firstSelected = selected;
    EXPECT_EQ(selected, firstSelected) << "placement " << year;
    chess.SetOnOnTheChessboard(spot);
    seconds(0.2);
    chess.drawChess(game().FindEmptyPrepareGrid());
    seconds(1.0);
  }
}

TEST_F(PiecesTest, SettlingShatteringAndNegativePower) {
  NodeCtr& spot = *board().AllNodes.front();
  ChessCtr& chess = piece(-4);
  // Power is compared as a difference: placing a piece of -4 takes 4 away from the player.
  int before = power();
  chess.SetOnOnTheChessboard(spot);
  EXPECT_EQ(power(), before - 4);
  // The label is checked a frame after placing, when it has caught up with the piece's power.
  frames(1);
  EXPECT_EQ(chess.TMP->text, "-4");
  EXPECT_GT(chess.TMP->color.r, chess.TMP->color.g) << "red when below 0";

  // Settling has to do four things together: put the piece at the end of the pile, change its
  // state, hide its number and free its cell.
  chess.settlement();
  EXPECT_EQ(game().AllDrawChessPile.back().get(), &chess);
  EXPECT_EQ(chess.chessState, ChessState::DrawPile);
  EXPECT_FALSE(chess.TMP->gameObject().activeSelf());
  EXPECT_EQ(spot.State, NodeState::Empty);

  // The same piece goes from the urn straight to the same cell, which works because settling freed
  // it.
  chess.SetOnOnTheChessboard(spot);
  game().Delect(chess);
  EXPECT_EQ(chess.transform().position(), ChessCtr::kShatteredPosition);
  EXPECT_EQ(spot.State, NodeState::Empty);
  engine::Ref<ChessCtr> kept(chess);
  display().ResetGame();
  frames(1);
  EXPECT_TRUE(kept) << "a shattered piece stays in the scene";
}

TEST_F(PiecesTest, AFullBoxRefusesDrawsAndTheUrnCountsItsPieces) {
  // The slots are only marked as taken, with no pieces put in them; the mark alone must be enough
  // to refuse a draw.
  for (auto& slot : game().AllPrepareGrid) slot.state = PrepareGridState::NotEmpty;
  // Puts a piece in the urn, so there is something to draw and the refusal comes from the full
  // box.
  piece(1).settlement();
  game().DrawChess(1);
  seconds(0.3);
  EXPECT_EQ(display().Desc->text, "准备区满了");
  GumballCtr::Instance()->onPointerEnter({});
  EXPECT_EQ(display().Desc->text, "【神瓮】\n法器数量:" + std::to_string(game().AllDrawChessPile.size()));
}

TEST_F(PiecesTest, AnOfferYieldsOnePieceAndTheDrawFollowsHalfASecondLater) {
  ASSERT_EQ(machine().rewardCtrs.size(), 3u);
  RewardCtr& first = *machine().rewardCtrs[0];
  RewardCtr& second = *machine().rewardCtrs[1];
  engine::Ref<engine::GameObject> taken = first.Reward;
  ASSERT_TRUE(taken);
  first.onPointerEnter({});
  EXPECT_EQ(display().Desc->text, taken->getComponent<ChessCtr>()->SkillDesc());
  std::size_t pile = game().AllDrawChessPile.size();
  // Three presses land before the next step: the first takes the piece, and neither the repeat nor
  // the press on another slot may take a second one.
  first.onPointerDown({});
  first.onPointerDown({});
  second.onPointerDown({});
  frames(1);  // presses are carried out at the next step
  EXPECT_EQ(game().AllDrawChessPile.size(), pile + 1) << "one piece per offer";
  EXPECT_EQ(game().AllDrawChessPile.back().get(), taken->getComponent<ChessCtr>());
  EXPECT_EQ(taken->transform().parent(), nullptr);
  EXPECT_FALSE(second.Reward) << "the others are cleared";
  first.onPointerEnter({});
  EXPECT_EQ(display().Desc->text, "空");
  std::size_t box = game().AllPrepareChess.size();
  // The draw is still pending after 0.45 s and one frame, and has happened by 0.95 s, which
  // brackets the half second.
  seconds(0.45);
  EXPECT_EQ(game().AllPrepareChess.size(), box);
  seconds(0.5);
  EXPECT_GT(game().AllPrepareChess.size(), box);
}

TEST_F(PiecesTest, OffersAreUpgradedAllOrNothingAboutAQuarterOfTheTime) {
  // Every upgrade logs the piece's new title.
  int upgraded = 0;
  const int offers = 400;
  for (int i = 0; i < offers; ++i) {
    // Cleared for each offer, so the titles counted below belong to this offer alone. An offer of
    // three pieces must give 0 or 3 of them.
    log_.clear();
    machine().Go();
    int varied = 0;
    for (const std::string& line : log_.messages(engine::LogLevel::Debug))
      varied += line == "【法宝】" || line == "【上品法宝】" ? 1 : 0;
    EXPECT_TRUE(varied == 0 || varied == 3) << varied;
    upgraded += varied == 3 ? 1 : 0;
    // Checked inside the loop because the next clear would throw the errors away.
    ASSERT_EQ(log_.count(engine::LogLevel::Error), 0);
  }
  // With 400 offers the tolerance accepts from 76 to 124 upgraded ones. The rolls are not forced
  // here, so a much narrower band would fail by chance.
  EXPECT_NEAR(double(upgraded) / offers, 0.25, 0.06);
}

TEST_F(PiecesTest, ARestartedRunStartsFiveYearsFromTheFirstVisit) {
  // Four bells count AttackRound down from 5 to 1, so the restart has a changed value to put back.
  for (int year = 0; year < 4; ++year) ringBell();
  seconds(2.0);
  ASSERT_EQ(game().AttackRound, 1);
  // SetHp takes its argument off the power, and a negative argument adds to it. Taking 1 from a
  // run that has gathered none ends it.
  PlayerAttributes::PA->SetHp(1);
  display().ResetGame();
  EXPECT_EQ(game().NumberrRound, 1);
  EXPECT_EQ(game().AttackRound, 5);
  EXPECT_EQ(display().AttackDesc->text, "需在5年后支付25灵力");
}

TEST_F(PiecesTest, ARunStartedDuringTheEnemysBlowIsUntouchedByIt) {
  // Makes the next bell the one that brings the enemy's toll.
  game().AttackRound = 1;
  ringBell();
  seconds(0.1);  // the blow is on its way
  display().ResetGame();
  // Long enough for anything left over from the old run to fire. If the blow still landed, the new
  // run's power would not be 0.
  seconds(2.0);
  EXPECT_EQ(power(), 0);
  EXPECT_EQ(EnemyCtr::Instance()->AttackNum, 1);
  EXPECT_EQ(display().AttackDesc->text, "需在5年后支付25灵力");
  EXPECT_EQ(game().NumberrRound, 1);
  EXPECT_NE(display().Desc->text, "选择一个法器") << "the old year's settlement did not run";
  EXPECT_FALSE(eng().world().findByPath("Enemy/Body")->activeSelf());
}

TEST_F(PiecesTest, ANewRunStartsWithNothingSelected) {
  ASSERT_FALSE(game().AllPrepareChess.empty());
  game().AllPrepareChess.front()->onPointerDown({});
  frames(1);
  ASSERT_EQ(game().state, GameState::SelectedChess);
  // No frame passes after the reset: the selection must be gone as soon as it returns.
  display().ResetGame();
  EXPECT_FALSE(game().SelectChess);
  EXPECT_EQ(game().state, GameState::None);
}

// The state becomes Prepare while the piece is still flying to its slot, so it can be placed in
// mid-flight. The flight must then be given up, or it would carry the piece off its cell toward
// the box.
TEST_F(PiecesTest, APiecePlacedInFlightStaysOnItsCell) {
  ChessCtr& chess = piece(2);
  chess.settlement();
  frames(1);
  game().DrawChess(1);
  seconds(0.25);  // drawn, still flying into its slot
  ASSERT_EQ(chess.chessState, ChessState::Prepare);
  NodeCtr& spot = *board().AllNodes.front();
  chess.SetOnOnTheChessboard(spot);
  // Waits past the time the flight would have needed, so a movement still running would show in
  // the position.
  seconds(1.0);
  EXPECT_LT(glm::distance(chess.transform().position(), spot.transform().position() + board().Offect), 1e-3f);
  EXPECT_FALSE(chess.Tail->activeSelf());
}

TEST_F(PiecesTest, AFlyingPieceTakesNoPressUntilItLands) {
  ChessCtr& chess = piece(2);
  chess.settlement();
  frames(1);
  // The collider is off in the urn, stays off during the flight although the state is already
  // Prepare, and comes back on after landing.
  EXPECT_FALSE(chess.Box_Collider->enabled());
  game().DrawChess(1);
  seconds(0.25);
  ASSERT_EQ(chess.chessState, ChessState::Prepare);
  EXPECT_FALSE(chess.Box_Collider->enabled()) << "on its way into the box";
  seconds(0.5);
  EXPECT_TRUE(chess.Box_Collider->enabled());
}

}  // namespace board_tests
