/*
 * Tests the board's cells: how the grid grows, which neighbours and straight lines the lookups
 * return, and how a cell is tinted under the pointer. SetUp clears the random board, after which
 * tests either regrow it with GenerateMap or place exact cells and pieces through the fixture's
 * cell and standing. Lookups depend on each cell's State, so a test that empties or fills a cell
 * changes what later calls return.
 */
#include <set>

#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {

using namespace Ormund;

class GridTest : public MainSceneTest {
 protected:
  void SetUp() override {
    loadMain();
    // Several tests count neighbours, and a leftover random cell beside the centre would change
    // those counts.
    board().Delect();
  }
  glm::vec2 positionOf(const engine::Ref<NodeCtr>& node) { return node->Position_Map; }
};

// Both ends are included, giving 4 columns by 9 rows, or 36 cells in all.
bool insideRegion(glm::vec2 p) { return p.x >= -2 && p.x <= 1 && p.y >= -3 && p.y <= 5; }

TEST_F(GridTest, GrownBoardsAreConnectedInsideTheRegionAndLeaveFreshCandidates) {
  board().GenerateMap(1);
  ASSERT_EQ(board().AllNodes.size(), 1u);
  EXPECT_EQ(positionOf(board().AllNodes[0]), glm::vec2(0, 0));

  // Growth is random, so the properties are checked on 20 boards.
  for (int run = 0; run < 20; ++run) {
    board().GenerateMap(10);
    auto& nodes = board().AllNodes;
    ASSERT_EQ(nodes.size(), 10u);
    EXPECT_EQ(positionOf(nodes[0]), glm::vec2(0, 0));
    // Positions are whole numbers, so they convert to int pairs without loss, and pairs have the
    // ordering a set needs.
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      glm::vec2 p = positionOf(nodes[i]);
      EXPECT_TRUE(insideRegion(p));
      EXPECT_TRUE(seen.insert({int(p.x), int(p.y)}).second) << "repeated cell";
      bool touchesEarlier = i == 0;
      // If each cell after the first lies exactly 1 from an earlier one, the board is connected by
      // induction. Diagonal contact, at about 1.41, does not count.
      for (std::size_t j = 0; j < i; ++j) touchesEarlier = touchesEarlier || glm::distance(p, positionOf(nodes[j])) == 1.0f;
      EXPECT_TRUE(touchesEarlier);
    }
    std::set<std::pair<int, int>> candidates;
    for (glm::vec2 c : board().CanGenerateNodesPositon_Map) {
      EXPECT_TRUE(insideRegion(c));
      EXPECT_FALSE(seen.count({int(c.x), int(c.y)})) << "a candidate holds a cell";
      EXPECT_TRUE(candidates.insert({int(c.x), int(c.y)}).second) << "repeated candidate";
    }
  }
}

TEST_F(GridTest, AFullRegionTakesNoMoreCells) {
  board().GenerateMap(36);
  EXPECT_EQ(board().AllNodes.size(), 36u);
  EXPECT_TRUE(board().CanGenerateNodesPositon_Map.empty());
  // With no candidate position left, the call must return without adding a cell.
  board().GenerateNode();
  EXPECT_EQ(board().AllNodes.size(), 36u);
}

TEST_F(GridTest, StraightLineLookupsKeepTheirOrderAndSkipEmptyCells) {
  NodeCtr& centre = cell(0, 0);
  ChessCtr& left = standing(-1, 0, 1);
  ChessCtr& below = standing(0, -1, 2);
  ChessCtr& above = standing(0, 1, 3);
  ChessCtr& right = standing(1, 0, 4);
  cell(-1, 1);  // diagonal, empty

  // Results come by rising x, then rising y: (-1,0), (0,-1), (0,1), (1,0).
  auto around = game().GetChessInRange(centre, 1, true, true);
  ASSERT_EQ(around.size(), 4u);
  EXPECT_EQ(around[0].get(), &left);
  EXPECT_EQ(around[1].get(), &below);
  EXPECT_EQ(around[2].get(), &above);
  EXPECT_EQ(around[3].get(), &right);

  // Settling marks the cell empty but leaves its Chess reference in place, so lookups must go by
  // State and not by that reference.
  left.settlement();
  EXPECT_EQ(board().GetNodesInRange(centre, 1, true, true).size(), 3u) << "the emptied cell is skipped";
  EXPECT_TRUE(board().GetAdjacentChesses(centre, {-1, 0}).empty()) << "even though the cell still names the piece";
  EXPECT_EQ(board().NodeAt({-1, 0})->Chess.get(), &left);

  ChessCtr& twoBelow = standing(0, -2, 5);
  ChessCtr& twoAbove = standing(0, 2, 6);
  standing(2, 0, 7);
  // The range is an exact distance, so the pieces one step above and below are left out. The first
  // flag takes the column and the second the row, which is why the piece at (2,0) is absent.
  auto column = game().GetChessInRange(centre, 2, true, false);
  ASSERT_EQ(column.size(), 2u);
  EXPECT_EQ(column[0].get(), &twoBelow);
  EXPECT_EQ(column[1].get(), &twoAbove);

  EXPECT_TRUE(board().GetNodesInRange(centre, -1, true, true).empty());
  EXPECT_TRUE(board().GetNodesInRange(centre, 0, true, true).empty()) << "the centre is empty";
  EXPECT_TRUE(board().GetNodesInRange(centre, 1, false, false).empty());
  standing(0, 0, 8);
  // The centre lies on both the row and the column, yet is returned once.
  EXPECT_EQ(board().GetNodesInRange(centre, 0, true, true).size(), 1u);
}

TEST_F(GridTest, EmptyNeighboursAndDistanceGroups) {
  NodeCtr& centre = cell(0, 0);
  standing(-1, 0, 1);
  standing(0, -1, 1);
  cell(1, 0);
  EXPECT_EQ(board().GetAdjacentNodes(centre).size(), 1u) << "only the free cell on the right";
  standing(1, 0, 1);
  standing(0, 1, 1);
  EXPECT_TRUE(board().GetAdjacentNodes(centre).empty());

  NodeList nodes = {board().NodeAt({-1, 0}), &cell(1, 1), board().NodeAt({1, 0}), &cell(0, 2)};
  // Grouping follows straight-line distance: 1 for the two side cells, about 1.41 for (1,1) and 2
  // for (0,2). Counting steps instead would put the last two together and give two groups.
  auto groups = board().GetSortedNodesInRange(nodes, centre);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].size(), 2u);
  EXPECT_EQ(groups[1].size(), 1u);
  EXPECT_EQ(positionOf(groups[1][0]), glm::vec2(1, 1));
  EXPECT_EQ(positionOf(groups[2][0]), glm::vec2(0, 2));
}

TEST_F(GridTest, HoveringAndPressingACellWithNothingSelected) {
  NodeCtr& free = cell(0, 0);
  // A frame runs before the idle colour is read, so that later comparisons start from a settled
  // tint.
  frames(1);
  glm::vec4 idle = free.rend->color();
  free.onPointerEnter({});
  EXPECT_EQ(display().Desc->text, "阵眼");
  EXPECT_EQ(free.rend->color(), idle) << "no highlight without a selection";
  free.onPointerDown({});
  EXPECT_EQ(free.State, NodeState::Empty);

  // A selection shows every cell that can take it, the hovered one brightest.
  game().state = GameState::SelectedChess;
  free.onPointerEnter({});
  EXPECT_EQ(free.rend->color(), free.ChangeColor);
  free.onPointerExit({});
  EXPECT_EQ(free.rend->color(), free.CanTakeColor);
  // No pointer event accompanies a direct change of State, so a frame must run before the colour
  // follows it.
  free.State = NodeState::NotEmpty;
  frames(1);
  EXPECT_EQ(free.rend->color(), idle) << "a taken cell cannot take the piece";
  free.State = NodeState::Empty;
  game().state = GameState::None;
  frames(1);
  EXPECT_EQ(free.rend->color(), idle) << "the hint ends with the selection";
}

}  // namespace board_tests
