/*
 * Checks the interface, board and bench of a new game against their starting values and expects no
 * errors in the log.
 */
#include "tests/auto_battler/battle_fixture.h"

namespace battle_testing {
namespace {

TEST_F(BattleSceneTest, FreshGameShowsRoundOneWithAFilledShop) {
  EXPECT_EQ(text("Canvas/Top Bar/Round Text"), "Round 1");
  EXPECT_EQ(text("Canvas/Top Bar/Gold Text"), "5");
  EXPECT_EQ(text("Canvas/Top Bar/Level Text"), "Level 1");
  EXPECT_EQ(text("Canvas/Top Bar/Exp Text"), "0 / 1 XP");
  EXPECT_EQ(text("Canvas/Army Count Display/Army Count Text"), "0 / 1 Active Units");
  // Fatal on purpose: with an empty slot list the loop below would pass without checking anything.
  ASSERT_EQ(ui().ShopSlots().size(), 5u);
  for (const auto& slot : ui().ShopSlots()) EXPECT_TRUE(slot->Pawn());
  EXPECT_EQ(board().ChessBoardTiles().size(), 64u);
  EXPECT_EQ(bench().BenchSlotScripts().size(), 8u);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0) << (log_.entries().empty() ? "" : log_.entries().front().message);
}

}  // namespace
}  // namespace battle_testing
