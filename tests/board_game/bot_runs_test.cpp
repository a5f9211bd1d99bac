/*
 * Lets a bot play whole runs of the board game and checks after every step that no piece is lost,
 * duplicated or listed in the wrong place. The bot acts on the live scene; checkInvariants then
 * compares the piece lists, the states of the pieces and the cells with one another. The loop ends
 * after eight finished runs, at the first failure, or at the step limit.
 */
#include <map>

#include "bots/board_bot.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {

using namespace Ormund;

class BotRunsTest : public MainSceneTest {
 protected:
  // Each piece is in exactly one list (matching its state) or shattered, and
  // every occupied cell holds a piece standing on it.
  void checkInvariants() {
    std::map<const ChessCtr*, int> memberships;
    auto count = [&](const ChessList& list, std::initializer_list<ChessState> states) {
      for (auto& chess : list) {
        ASSERT_TRUE(chess) << "a destroyed piece left in a list";
        ++memberships[chess.get()];
        EXPECT_TRUE(std::find(states.begin(), states.end(), chess->chessState) != states.end())
            << chess->gameObject().path() << " in the wrong list for its state";
      }
    };
    count(game().AllDrawChessPile, {ChessState::DrawPile});
    // A selected piece still belongs to the box until it is placed, so two states are allowed
    // here.
    count(game().AllPrepareChess, {ChessState::Prepare, ChessState::Select});
    count(game().AllOnTheChessboardChess, {ChessState::OnTheChessboard});
    for (ChessCtr* chess : eng().world().findObjectsOfType<ChessCtr>()) {
      bool offered = chess->chessState == ChessState::None;
      bool shattered = chess->chessState == ChessState::Died;
      // The map gives 0 for a piece found in no list, which is right just for offered and
      // shattered ones. A piece in two lists would count 2 and fail as well.
      EXPECT_EQ(memberships[chess], offered || shattered ? 0 : 1) << chess->gameObject().path();
    }
    for (auto& node : board().AllNodes) {
      if (node->State != NodeState::NotEmpty) continue;
      ASSERT_TRUE(node->Chess) << node->gameObject().path();
      EXPECT_EQ(node->Chess->chessState, ChessState::OnTheChessboard) << node->gameObject().path();
      // The link has to hold both ways: the cell names the piece and the piece names the same
      // cell.
      EXPECT_EQ(node->Chess->Node.get(), node.get());
    }
  }
};

TEST_F(BotRunsTest, ManyWholeRunsKeepEveryPieceInOnePlace) {
  loadMain();
  BoardBot bot(eng());
  int runsEnded = 0;
  for (int step = 0; step < 60000 && runsEnded < 8; ++step) {
    bot.step();
    checkInvariants();
    // Stops at the first broken step, so that one fault is not reported again for thousands of
    // steps after it.
    if (HasFailure()) break;
    runsEnded = bot.wins + bot.losses;
  }
  EXPECT_GE(runsEnded, 8) << bot.years << " years, " << bot.placements << " placements";
  // Both endings must occur, or the runs would have tested only one of the ways a run is reset.
  EXPECT_GT(bot.wins, 0);
  EXPECT_GT(bot.losses, 0);
  // The first message is fetched only when there is one, as indexing an empty list would be out of
  // bounds.
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0) << (log_.count(engine::LogLevel::Error) ? log_.messages(engine::LogLevel::Error)[0] : "");
}

}  // namespace board_tests
