/*
 * Checks what each skill does when its piece is placed on a cell, alone and in some combinations.
 * Tests lay out neighbours with standing and free cells with cell, make a piece with chosen power
 * and skills, and place it at a coordinate. The power gained is read at once, while delayed
 * effects are checked after advancing time. Chance is fixed by queueing rolls with Random::force
 * before the placement that draws them. In these coordinates the front is y - 1 and behind is y +
 * 1.
 */
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {

using namespace Ormund;

class SkillTest : public MainSceneTest {
 protected:
  // The board is emptied so that the neighbours a skill finds are the ones the test put there.
  void SetUp() override {
    loadMain();
    board().Delect();
  }
  // Places a piece with skills on a cell and returns the power the player gained.
  int place(ChessCtr& chess, int x, int y) {
    // Measured without letting time pass, so it holds what the placement gives immediately, not
    // what a skill adds later.
    int before = power();
    chess.SetOnOnTheChessboard(cell(x, y));
    return power() - before;
  }
  bool shattered(const ChessCtr& chess) {
    // Both the state and the position are required, so a piece marked as dead but left on the
    // board does not count.
    return chess.chessState == ChessState::Died && chess.transform().position() == ChessCtr::kShatteredPosition;
  }
};

TEST_F(SkillTest, BlessingRaisesTheNeighboursAtOnceButNotThisPiece) {
  ChessCtr& left = standing(-1, 0, 1);
  ChessCtr& below = standing(0, -1, 1);
  ChessCtr& right = standing(1, 0, 1);
  ChessCtr& far = standing(2, 0, 1);
  // The gain is the piece's own 4: the three neighbours go from 1 to 2 without adding to the
  // player's power. The piece two cells away stays at 1.
  EXPECT_EQ(place(piece(4, SkillType::Skill0), 0, 0), 4);
  EXPECT_EQ(left.Hp, 2);
  EXPECT_EQ(below.Hp, 2);
  EXPECT_EQ(right.Hp, 2);
  EXPECT_EQ(far.Hp, 1);
}

TEST_F(SkillTest, FatalStrikeShattersTheFrontPieceOrItself) {
  struct Case {
    double roll;
    bool front;
    int gained;
    const char* desc;
  };
  // The cases sit on both sides of the limit. A roll of 80 still succeeds and doubles 5 to 10; 81
  // shatters the blade, which then gives 0. With nothing in front, the roll changes nothing and
  // the blade gives its plain 5.
  for (Case c : {Case{80, true, 10, "残忍。。。"}, Case{81, true, 0, "可惜。。。"}, Case{0, false, 5, ""}}) {
    SCOPED_TRACE(c.roll);
    board().Delect();
    display().SetDesc("");
    ChessCtr* front = c.front ? &standing(0, -1, 3) : nullptr;
    ChessCtr& blade = piece(5, SkillType::Skill1);
    engine::Random::force({c.roll});
    EXPECT_EQ(place(blade, 0, 0), c.gained);
    EXPECT_EQ(display().Desc->text, c.desc);
    EXPECT_EQ(engine::Random::forcedLeft(), 0u) << "the roll is drawn even with nothing in front";
    if (front) {
      EXPECT_EQ(shattered(*front), c.roll <= 80);
    }
    // Losing the roll costs the blade only if there was a piece to strike.
    EXPECT_EQ(shattered(blade), c.roll > 80 && c.front);
    if (shattered(blade)) {
      EXPECT_EQ(board().NodeAt({0, 0})->State, NodeState::Empty);
    }
  }
}

// The description names the chance the roll really gives, over every roll it can draw.
TEST_F(SkillTest, FatalStrikeDescriptionNamesItsRealChance) {
  // Rolls 0 to 80 succeed, which is 81 of 100, so the text must say 81% and 19%. Counting them
  // here ties the text to the limit: changing one without the other fails.
  int succeeded = 0;
  for (int roll = 0; roll < 100; ++roll) {
    board().Delect();
    ChessCtr& front = standing(0, -1, 3);
    engine::Random::force({double(roll)});
    place(piece(5, SkillType::Skill1), 0, 0);
    succeeded += shattered(front) ? 1 : 0;
  }
  const std::string desc = piece(5, SkillType::Skill1).SkillDesc();
  EXPECT_NE(desc.find("致命：" + std::to_string(succeeded) + "%"), std::string::npos) << desc;
  EXPECT_NE(desc.find("。" + std::to_string(100 - succeeded) + "%破碎"), std::string::npos) << desc;
}

TEST_F(SkillTest, ShiftingCopiesThePieceOntoTheFirstFreeNeighbour) {
  // Two free neighbours, so that the choice between them is tested: the copy must take the left
  // cell and leave (0,1) empty.
  cell(-1, 0);
  cell(0, 1);
  ChessCtr& mirror = piece(3, SkillType::Skill3);
  EXPECT_EQ(place(mirror, 0, 0), 6) << "the piece and its copy";
  NodeCtr& left = *board().NodeAt({-1, 0});
  ASSERT_EQ(left.State, NodeState::NotEmpty);
  ChessCtr& copy = *left.Chess;
  EXPECT_NE(&copy, &mirror);
  EXPECT_EQ(copy.skillType, SkillType::Skill3);
  EXPECT_EQ(copy.ChessName, "【法宝】");
  // The link must hold both ways: the cell knows the copy, and the copy knows its cell rather than
  // the original's.
  EXPECT_EQ(copy.Node.get(), &left);
  EXPECT_EQ(board().NodeAt({0, 1})->State, NodeState::Empty);
  EXPECT_EQ(game().AllOnTheChessboardChess.size(), 2u);

  // Combined with a fatal strike that succeeded, the copy carries the doubled power.
  board().Delect();
  standing(0, -1, 1);
  cell(-1, 0);
  // A roll of 10 makes the strike succeed. The strike has to act before the copying: 3 becomes 6,
  // the copy is made with 6, and together they give 12.
  engine::Random::force({10});
  ChessCtr& both = piece(3, SkillType::Skill1 | SkillType::Skill3);
  EXPECT_EQ(place(both, 0, 0), 12);
  EXPECT_EQ(board().NodeAt({-1, 0})->Chess->Hp, 6);
}

TEST_F(SkillTest, TaijiSendsThePieceBehindBackToTheBoxUnlessTheBoxIsFull) {
  ChessCtr& behind = standing(0, 1, 4);
  // With every slot marked as taken, the piece behind has nowhere to go and must stay on the
  // board.
  for (auto& slot : game().AllPrepareGrid) slot.state = PrepareGridState::NotEmpty;
  place(piece(1, SkillType::Skill4), 0, 0);
  EXPECT_EQ(behind.chessState, ChessState::OnTheChessboard);
  EXPECT_TRUE(log_.contains("准备区满了"));

  // Frees just the last slot, so the slot index checked below can have one value.
  game().AllPrepareGrid.back().state = PrepareGridState::Empty;
  int before = power();
  place(piece(1, SkillType::Skill4), 1, 0);
  EXPECT_EQ(behind.chessState, ChessState::OnTheChessboard) << "nothing behind (1,0)";
  // The first piece still stands here; marking the cell empty by hand lets another be placed at
  // the same spot.
  board().NodeAt({0, 0})->State = NodeState::Empty;
  place(piece(1, SkillType::Skill4), 0, 0);
  EXPECT_EQ(behind.chessState, ChessState::Prepare);
  EXPECT_EQ(behind.PG, static_cast<int>(game().AllPrepareGrid.size()) - 1);
  EXPECT_EQ(board().NodeAt({0, 1})->State, NodeState::Empty);
  // The two pieces placed since the reading give 1 each. The 4 of the piece sent back is not taken
  // away.
  EXPECT_EQ(power() - before, 2) << "the power it gave stays with the player";
}

TEST_F(SkillTest, DarkMoonShattersTheBoardOneDistanceGroupEvery100Ms) {
  ChessCtr& near1 = standing(-1, 0, 1);
  ChessCtr& near2 = standing(1, 0, 1);
  ChessCtr& far = standing(0, 2, 1);
  // A cell with no piece, at the same distance as the near ones; it must add nothing to the moon.
  cell(0, 1);
  ChessCtr& moon = piece(2, SkillType::Skill5);
  EXPECT_EQ(place(moon, 0, 0), 2);
  EXPECT_FALSE(shattered(near1));
  seconds(0.1);
  EXPECT_TRUE(shattered(near1));
  EXPECT_TRUE(shattered(near2));
  EXPECT_FALSE(shattered(far));
  // Each shattered piece adds 3: the two at distance 1 take the moon from 2 to 8, and the one at
  // distance 2 takes it to 11. That growth comes after the placement, which is why place returned
  // 2.
  EXPECT_EQ(moon.Hp, 8);
  seconds(0.1);
  EXPECT_TRUE(shattered(far));
  EXPECT_EQ(moon.Hp, 11);
  EXPECT_FALSE(shattered(moon));
}

TEST_F(SkillTest, WildGrowthAddsLessThanThePowerAndTheTextNamesIt) {
  ChessCtr& horn = piece(5, SkillType::Skill6);
  EXPECT_EQ(horn.SkillDesc(), "【法宝】\n野蛮：每次上阵眼灵力加1-5\n");
  // The forced roll is the amount added: 5 + 4 = 9. No roll is queued for the piece of power 1
  // below, because its gain must be 1 whatever is drawn.
  engine::Random::force({4});
  EXPECT_EQ(place(horn, 0, 0), 9);
  ChessCtr& small = piece(1, SkillType::Skill6);
  EXPECT_EQ(place(small, 1, 0), 2) << "a piece of power 1 gains 1";
}

TEST_F(SkillTest, BloodthirstAbsorbsNeighboursNoStrongerThanItself) {
  ChessCtr& left = standing(-1, 0, 3);
  ChessCtr& below = standing(0, -1, 5);
  ChessCtr& above = standing(0, 1, 9);
  ChessCtr& bowl = piece(5, SkillType::Skill9);
  // The limit grows as the bowl absorbs: 5 + 3 + 5 + 9 = 22. The 9 is stronger than the bowl's
  // starting 5, so it can be taken only after the other pieces have raised it; comparing against
  // the starting power would leave it standing.
  EXPECT_EQ(place(bowl, 0, 0), 22);
  EXPECT_TRUE(shattered(left));
  EXPECT_TRUE(shattered(below));
  EXPECT_TRUE(shattered(above));

  board().Delect();
  // At 6 against 5 this neighbour is too strong, and with nothing weaker around the bowl cannot
  // grow to reach it.
  ChessCtr& strong = standing(1, 0, 6);
  EXPECT_EQ(place(piece(5, SkillType::Skill9), 0, 0), 5);
  EXPECT_FALSE(shattered(strong));
}

TEST_F(SkillTest, IlluminationAndNatureShatterThemselves) {
  ChessCtr& a = standing(-1, 0, 1);
  ChessCtr& b = standing(1, 0, 1);
  ChessCtr& c = standing(0, 1, 1);
  ChessCtr& candle = piece(4, SkillType::Skill8);
  // The candle's own 4 does not remain with the player once it shatters, while its three
  // neighbours keep their extra 1 each, for a sum of 6.
  EXPECT_EQ(place(candle, 0, 0), 0);
  EXPECT_EQ(a.Hp + b.Hp + c.Hp, 6);
  EXPECT_TRUE(shattered(candle));

  // Counted before the placement, since asking for the cell at (0,-1) already adds one to the
  // board.
  std::size_t cells = board().AllNodes.size();
  ChessCtr& seed = piece(4, SkillType::Skill7);
  EXPECT_EQ(place(seed, 0, -1), 0);
  EXPECT_TRUE(shattered(seed));
  EXPECT_EQ(board().AllNodes.size(), cells + 2) << "the cell it stood on and a new one";
}

TEST_F(SkillTest, WaterDrawsTwoMorePieces) {
  // Lets the opening draw finish, so the three pieces already in the box are not mistaken for ones
  // the skill drew.
  seconds(1.0);
  ASSERT_EQ(game().AllPrepareChess.size(), 3u);
  // Puts two pieces in the urn, so the draw cannot run short: 3 in the box and 2 drawn make 5.
  for (int i = 0; i < 2; ++i) piece(1).settlement();
  place(piece(1, SkillType::Skill2), 0, 0);
  seconds(0.5);
  EXPECT_EQ(game().AllPrepareChess.size(), 5u);
}

TEST_F(SkillTest, UpgradeMergesTheSkillsOfARandomKind) {
  const auto& kinds = game().AllChessPrefab;
  // Kinds are looked up by their skill, with -1 for not found, so the test does not depend on
  // their order in the list.
  int blessing = -1, plain = -1;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    SkillType s = kinds[i]->getComponent<ChessCtr>()->skillType;
    if (s == SkillType::Skill0 && blessing < 0) blessing = int(i);
    if (s == SkillType::None && plain < 0) plain = int(i);
  }
  ASSERT_GE(blessing, 0);
  ASSERT_GE(plain, 0);

  ChessCtr& same = piece(7, SkillType::Skill0);
  // The forced roll is the index of the kind to merge with. That kind has the skill the piece
  // already has, so its power, skills and title must all stay as they were.
  engine::Random::force({double(blessing)});
  same.variation();
  EXPECT_EQ(same.Hp, 7);
  EXPECT_EQ(same.skillType, SkillType::Skill0);
  EXPECT_EQ(same.ChessName, "【法宝】");

  ChessCtr& other = piece(7, SkillType::Skill9);
  engine::Random::force({double(blessing)});
  other.variation();
  // Gaining a new skill lowers the power from 7 to 2. The description then lists both skills, and
  // the limit it names is the new power, 2.
  EXPECT_EQ(other.Hp, 2);
  EXPECT_EQ(other.skillType, SkillType::Skill0 | SkillType::Skill9);
  EXPECT_EQ(other.SkillDesc(),
            "【上品法宝】\n恩赐：对周围的法器的灵力加+1\n嗜血：破碎上下左右灵力低于2的法器，并吸取灵力\n");
}

}  // namespace board_tests
