// The bell asks before a year that would leave pieces in the box or an offer
// untaken, and the player may tell it to stop asking; an agreed ring runs the
// year as it always did, each ring its own.
#include "board_game/draw_machine.h"
#include "engine/loop/engine.h"
#include "scenes/overlay/help_steps.h"
#include "scenes/overlay/settings_panel.h"
#include "services/settings/game_settings.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {
namespace {

using namespace Ormund;
using Dialog = GameOverlay::Dialog;

// Presses the bell in the real scene and answers through the overlay, with the box filled by the
// three starting pieces.
class BellQuestionTest : public MainSceneTest {
 protected:
  void SetUp() override {
    // The settings outlive a single test, so they are put back to their defaults before the scene
    // loads and again in TearDown; otherwise one test's "don't ask" would silence the question in
    // the next.
    services::GameSettings::apply({});
    loadMain();
    display().StartGame();
    // Time for the starting pieces to be drawn into the box; the help is then skipped so that it
    // does not stand in front of the bell.
    seconds(1.0);
    if (overlay().help) overlay().help->skip();
  }
  void TearDown() override { services::GameSettings::apply({}); }
  GameOverlay& overlay() { return *GameOverlay::find(); }
  SettlementButtonCtr& bell() { return *eng().world().findByPath("Bell")->getComponent<SettlementButtonCtr>(); }
  void press() {
    bell().onPointerDown({});
    // A press is carried out at the next step, so the dialog can be read only after a frame.
    frames(1);
  }
  std::string question() { return overlay().questionMessage->text; }
};

TEST_F(BellQuestionTest, AFullBoxAsksFirstAndNoKeepsTheYear) {
  ASSERT_EQ(game().AllPrepareChess.size(), 3u);
  press();
  EXPECT_EQ(overlay().dialog(), Dialog::Question);
  EXPECT_EQ(question(), "木盒中尚有3件法器，就此度过这一年？");
  EXPECT_TRUE(eng().paused());
  overlay().confirmNo();
  // Long enough for a year to have passed if the refusal had let it start.
  seconds(2.0);
  EXPECT_EQ(overlay().dialog(), Dialog::None);
  EXPECT_EQ(game().NumberrRound, 1);
  // Back answers no as well.
  press();
  overlay().back();
  seconds(1.0);
  EXPECT_EQ(game().NumberrRound, 1);
}

TEST_F(BellQuestionTest, EachAgreedRingRunsItsOwnYear) {
  press();
  overlay().confirmYes();
  frames(1);
  // The second press comes one frame after the first answer, while that year is still running.
  // Both must count: the year goes from 1 to 3 and the years left before the toll from 5 to 3.
  press();
  EXPECT_EQ(overlay().dialog(), Dialog::Question) << "the box still holds its pieces";
  overlay().confirmYes();
  seconds(2.0);
  EXPECT_EQ(game().NumberrRound, 3);
  EXPECT_EQ(game().AttackRound, 3);
}

TEST_F(BellQuestionTest, AnUntakenOfferAsksAndAnEmptyBoxWithNoOfferDoesNot) {
  // The loop runs over a copy of the list, since placing a piece can change the box it came from.
  for (auto& piece : ChessList(game().AllPrepareChess)) piece->SetOnOnTheChessboard(*board().AllNodes.front());
  board().Delect();
  game().AllPrepareChess.clear();
  ASSERT_TRUE(DrawCtr::Instance()->rewardCtrs.front()->Reward);
  // The box has to be empty for this question to come up; with pieces left in it the bell asks
  // about those instead. An empty string means there is nothing to ask.
  EXPECT_EQ(bell().YearQuestion(), "抽取机送来的法器尚未选取，就此度过这一年？");
  DrawCtr::Instance()->DelectReward();
  EXPECT_EQ(bell().YearQuestion(), "");
  press();
  EXPECT_EQ(overlay().dialog(), Dialog::None);
  seconds(1.0);
  EXPECT_EQ(game().NumberrRound, 2);
}

TEST_F(BellQuestionTest, DontAskAgainIsKeptInTheSettingsAndCanBeTurnedBack) {
  press();
  overlay().toggleDontAsk();
  EXPECT_EQ(overlay().dontAskLabel->text, "Don't ask again: On");
  overlay().confirmYes();
  seconds(1.5);
  EXPECT_EQ(game().NumberrRound, 2);
  EXPECT_FALSE(services::GameSettings::current().askBeforeYear);
  // The fallback passed here is 1, so a 0 can only come from a value that was really written.
  EXPECT_EQ(engine::Prefs::getInt("settings_ask_before_year", 1), 0) << "saved";
  press();
  EXPECT_EQ(overlay().dialog(), Dialog::None);
  seconds(1.5);
  EXPECT_EQ(game().NumberrRound, 3);
  // The settings row shows it and turns asking back on.
  overlay().openSettings();
  frames(1);
  auto& row = *eng().world().findByPath("Overlay/Settings/AskBeforeYear/Toggle/Label")->getComponent<engine::Text>();
  EXPECT_EQ(row.text, "Off");
  eng().world().findByPath("Overlay/Settings")->getComponent<SettingsPanel>()->toggleAskBeforeYear();
  // The row is a reference to the live label, so it shows the change without being looked up
  // again.
  EXPECT_EQ(row.text, "On");
  overlay().closeSettings();
  press();
  EXPECT_EQ(overlay().dialog(), Dialog::Question);
}

}  // namespace
}  // namespace board_tests
