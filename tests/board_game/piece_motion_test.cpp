// A piece set on a cell stands there at once for the game, while its model
// drops onto the cell and settles; a skill that acts lights the pieces it
// changes, and nothing else glows.
#include "scenes/main/piece_motion.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {
namespace {

using Ormund::SkillType;
using Ormund::main_scene::PieceMotion;

class PieceMotionTest : public MainSceneTest {
 protected:
  void SetUp() override { loadMain(); }
  static PieceMotion& motionOf(Ormund::ChessCtr& chess) { return *chess.getComponent<PieceMotion>(); }
  static bool glowing(Ormund::ChessCtr& chess) {
    return motionOf(chess).glowClock() >= 0.0f && motionOf(chess).ring->gameObject().activeSelf();
  }
};

TEST_F(PieceMotionTest, APlacedPieceStandsOnItsCellAtOnceWhileItsModelDropsAndSettles) {
  Ormund::ChessCtr& chess = piece(2);
  frames(1);
  engine::Transform& model = *motionOf(chess).model;
  const glm::vec3 rest = model.localPosition(), size = model.localScale();
  Ormund::NodeCtr& node = cell(0, 0);
  chess.SetOnOnTheChessboard(node);
  const glm::vec3 placed = chess.transform().position();
  EXPECT_EQ(placed, node.transform().position() + board().Offect);
  frames(1);
  EXPECT_GT(model.localPosition().y, rest.y + 0.1f) << "the model starts above the cell";
  EXPECT_EQ(chess.transform().position(), placed) << "the piece does not move";
  seconds(0.5 * PieceMotion::kDropSeconds);
  EXPECT_LT(model.localScale().y, size.y) << "squashed as it lands";
  seconds(0.5 * PieceMotion::kDropSeconds + 0.05);
  EXPECT_EQ(model.localPosition(), rest);
  EXPECT_EQ(model.localScale(), size);
}

TEST_F(PieceMotionTest, ASkillLightsThePiecesItChangesAndNothingElse) {
  struct Case {
    const char* name;
    SkillType skills;
    bool placedGlows, neighbourGlows;
  };
  const Case cases[] = {
      {"no skill", SkillType::None, false, false},
      {"gains itself power", SkillType::Skill6, true, false},
      // It shatters as it acts: only the pieces it gave power to light up.
      {"gives every piece power", SkillType::Skill8, false, true},
  };
  int column = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ormund::ChessCtr& neighbour = standing(column, 1, 2);
    Ormund::ChessCtr& placed = piece(1, c.skills);
    seconds(PieceMotion::kGlowSeconds + PieceMotion::kDropSeconds);
    ASSERT_FALSE(glowing(neighbour));
    placed.SetOnOnTheChessboard(cell(column, 0));
    seconds(PieceMotion::kDropSeconds);
    EXPECT_EQ(glowing(placed), c.placedGlows);
    EXPECT_EQ(glowing(neighbour), c.neighbourGlows);
    seconds(PieceMotion::kGlowSeconds);
    EXPECT_FALSE(glowing(placed) || glowing(neighbour)) << "the glow fades";
    column += 2;
  }
}

}  // namespace
}  // namespace board_tests
