// Leaving a run shows what it came to, counted from the moments the game reported.
#include "auto_battler/battle_feedback.h"
#include "scenes/overlay/game_overlay.h"
#include "tests/auto_battler/battle_fixture.h"

namespace battle_testing {
namespace {

using Ormund::BattleCue;

TEST_F(BattleSceneTest, LeavingARunShowsItsSummaryWithABellAndSparksThatFade) {
  gold().GainGold(10);
  ui().ShopSlots().front()->OnPurchase();
  // Won, won, a draw (no cue of its own), won: the streak is broken by the draw.
  for (BattleCue cue : {BattleCue::RoundStart, BattleCue::RoundWon, BattleCue::RoundStart, BattleCue::RoundWon,
                        BattleCue::RoundStart, BattleCue::RoundStart, BattleCue::RoundWon, BattleCue::Combine})
    Ormund::BattleFeedback::Report(cue);
  Ormund::GameOverlay& overlay = *Ormund::GameOverlay::find();
  overlay.openPause();
  overlay.askLeave();
  ASSERT_EQ(overlay.dialog(), Ormund::GameOverlay::Dialog::ConfirmLeave);
  overlay.confirmYes();
  frames(1);
  ASSERT_EQ(overlay.dialog(), Ormund::GameOverlay::Dialog::Summary);
  EXPECT_TRUE(eng().paused());
  const std::string panel = "Overlay/Summary/Panel/";
  EXPECT_EQ(text(panel + "Rounds Won"), "Rounds won 3 of 4");
  EXPECT_EQ(text(panel + "Longest Streak"), "Longest streak 2");
  EXPECT_EQ(text(panel + "Round Reached"), "Reached round 1");
  EXPECT_EQ(text(panel + "Units"), "Units bought 1 · combined 1");
  EXPECT_EQ(audio_.count("bell"), 1);

  // The opening plays over the paused game and ends with the sparks gone.
  frames(90);
  for (auto* spark : engine::World::current().findByPath("Overlay/Summary/Panel")->getComponentsInChildren<engine::Image>()) {
    if (spark->gameObject().name() != "Spark") continue;
    EXPECT_EQ(spark->color.a, 0.0f);
  }
  // The back gesture reads it as done.
  overlay.back();
  frames(2);
  EXPECT_EQ(eng().scenes().activeScene(), "Start");
}

}  // namespace
}  // namespace battle_testing
