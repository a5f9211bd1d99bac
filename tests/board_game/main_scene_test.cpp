/*
 * Plays the real main scene through its start, the bell, the toll, winning, losing and the stored
 * difficulty. Tests load the scene, act through the pointer, the bell or PlayerAttributes, let
 * time pass, and read the game state together with the texts on screen. SetHp subtracts its
 * argument, so negative values add power. The difficulty is read when the scene loads, so a test
 * that needs a stored value writes it before loadMain.
 */
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {

using namespace Ormund;

TEST_F(MainSceneTest, AFreshSceneStartsYearOneAndDrawsTheThreeStartingPieces) {
  loadMain();
  EXPECT_EQ(game().NumberrRound, 1);
  EXPECT_EQ(power(), 0);
  EXPECT_EQ(board().AllNodes.size(), 10u);
  ASSERT_EQ(game().AllDrawChessPile.size(), 3u);
  EXPECT_TRUE(game().AllPrepareChess.empty());
  EXPECT_EQ(display().NumberrRound_Text->text, "第1年");
  EXPECT_EQ(display().Diffecult_text->text, "难度：0");
  EXPECT_EQ(display().TaskDesc->text, "收集3301灵力，即可通关");
  EXPECT_EQ(display().AttackDesc->text, "需在5年后支付25灵力");
  EXPECT_TRUE(display().MainPanel->activeSelf());

  // The draws start 0.2 s in, 0.05 s apart, into the first slots in order.
  std::vector<int> drawnAt;
  for (int frame = 1; frame <= 30; ++frame) {
    std::size_t before = game().AllPrepareChess.size();
    frames(1);
    // Records the frame in which the box grew, so the spacing of the draws can be checked without
    // fixing the exact first frame.
    if (game().AllPrepareChess.size() > before) drawnAt.push_back(frame);
  }
  ASSERT_EQ(drawnAt.size(), 3u);
  // 0.05 s is three frames at 60 frames a second.
  EXPECT_EQ(drawnAt[1] - drawnAt[0], 3);
  EXPECT_EQ(drawnAt[2] - drawnAt[1], 3);
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(game().AllPrepareChess[slot]->PG, slot);
  EXPECT_EQ(display().Desc->text, "神瓮空了");
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

TEST_F(MainSceneTest, TheFifthBellTakesTheFirstTollAndTheNextDemandGrows) {
  loadMain();
  // Starting power is 0, which could not pay the toll, so it is raised directly, without going
  // through SetHp.
  PlayerAttributes::PA->Hp = 500;
  // Four rings lead from year 1 to year 5 and bring the countdown from 5 to 1. The fifth ring
  // takes the toll of 25, leaving 475, and starts a new countdown of 5.
  for (int year = 2; year <= 5; ++year) {
    ringBell();
    seconds(1.5);
    EXPECT_EQ(game().NumberrRound, year);
  }
  EXPECT_EQ(game().AttackRound, 1);
  EXPECT_EQ(power(), 500);
  ringBell();
  seconds(0.3);
  EXPECT_TRUE(eng().world().findByPath("Enemy/Body")->activeSelf()) << "shown while it attacks";
  EXPECT_EQ(power(), 475);
  seconds(1.0);
  EXPECT_FALSE(eng().world().findByPath("Enemy/Body")->activeSelf());
  EXPECT_EQ(game().AttackRound, 5);
  EXPECT_EQ(display().AttackDesc->text, "需在5年后支付100灵力");
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

TEST_F(MainSceneTest, PlacingAPieceThroughThePointerAddsItsPower) {
  loadMain();
  display().StartGame();
  seconds(1.0);
  ASSERT_FALSE(game().AllPrepareChess.empty());
  ChessCtr& chess = *game().AllPrepareChess.front();
  // Skill and power are fixed because the drawn piece varies; without a skill the total must be
  // exactly its own 3.
  chess.skillType = SkillType::None;
  chess.Hp = 3;
  chess.onPointerDown({});
  frames(1);  // a press is carried out at the next step
  EXPECT_EQ(game().state, GameState::SelectedChess);
  NodeCtr& target = *board().AllNodes.front();
  target.onPointerDown({});
  frames(1);
  EXPECT_EQ(game().state, GameState::None);
  EXPECT_EQ(power(), 3);
  EXPECT_EQ(target.State, NodeState::NotEmpty);
  // A slot of -1 means the piece has left the box.
  EXPECT_EQ(chess.PG, -1);
  EXPECT_FALSE(chess.Box_Collider->enabled());
  EXPECT_EQ(display().UIShow_Text->text, "3");
}

TEST_F(MainSceneTest, AWonRunStoresTheNewDifficultyAtOnce) {
  loadMain();
  display().StartGame();
  // Adds 3301 to a power of 0, which meets the goal of difficulty 0 exactly.
  PlayerAttributes::PA->SetHp(-3301);
  EXPECT_TRUE(game().IsWin);
  EXPECT_TRUE(display().VectoryPanel->activeSelf());
  EXPECT_EQ(display().UnckDiffecult_text->text, "难度1解锁");
  // A killed application never destroys the scene: the value must already be stored.
  engine::Prefs::open(prefsDir_.string());
  EXPECT_EQ(engine::Prefs::getInt("difficulty_key"), 1);

  PlayerAttributes::PA->SetHp(-100);
  EXPECT_EQ(game().difficulty, 1) << "victory is declared once per run";

  eng().world().findByPath("Canvas/VictoryPanel")->getComponent<VictoryContinue>()->NextRun();
  EXPECT_FALSE(display().VectoryPanel->activeSelf());
  EXPECT_TRUE(display().UIShow_Text->gameObject().activeSelf());
  EXPECT_EQ(power(), 0);
  // The goal grows by 500 with each difficulty: 3301 at 0, 3801 at 1 and 4301 at 2.
  EXPECT_EQ(display().TaskDesc->text, "收集3801灵力，即可通关");
}

TEST_F(MainSceneTest, TheStoredDifficultySurvivesLeavingAndReenteringTheScene) {
  engine::Prefs::setInt("difficulty_key", 2);
  loadMain();
  EXPECT_EQ(game().difficulty, 2);
  game().difficulty = 3;
  // Leaving for another scene has to save the difficulty, since the test itself changed only the
  // value in memory.
  ASSERT_TRUE(eng().scenes().loadNow(0));
  EXPECT_EQ(engine::Prefs::getInt("difficulty_key"), 3);
  loadMain();
  EXPECT_EQ(game().difficulty, 3);
}

TEST_F(MainSceneTest, ReachingTheGoalFigureWinsTheRun) {
  loadMain();
  for (int difficulty : {0, 2}) {
    // Winning the first pass raises the difficulty, so each pass sets its own and then resets,
    // which brings power back to 0 and rewrites the goal text.
    game().difficulty = difficulty;
    display().ResetGame();
    const std::string& goal = display().TaskDesc->text;
    // The offset is the prefix's length in bytes, as substr needs it, and stoi stops at the first
    // character after the digits.
    const int figure = std::stoi(goal.substr(std::string("收集").size()));
    // One short of the figure must not win and the next single point must, so the number shown is
    // the exact threshold.
    PlayerAttributes::PA->SetHp(-(figure - 1));
    EXPECT_FALSE(game().IsWin) << goal;
    PlayerAttributes::PA->SetHp(-1);
    EXPECT_TRUE(game().IsWin) << goal;
  }
}

TEST_F(MainSceneTest, TheFirstFrameShowsTheStoredDifficulty) {
  engine::Prefs::setInt("difficulty_key", 2);
  loadMain();
  EXPECT_EQ(display().Diffecult_text->text, "难度：2");
  EXPECT_EQ(display().TaskDesc->text, "收集4301灵力，即可通关");
}

TEST_F(MainSceneTest, LosingAllPowerShowsTheGameOverPanelAndResetGameStartsAFreshRun) {
  loadMain();
  display().StartGame();
  // Takes 5 from a power of 0, which ends the run.
  PlayerAttributes::PA->SetHp(5);
  EXPECT_TRUE(display().GameOverPanel->activeSelf());
  display().ResetGame();
  EXPECT_FALSE(display().GameOverPanel->activeSelf());
  EXPECT_EQ(power(), 0);
  EXPECT_EQ(game().NumberrRound, 1);
}

// During the blow the demand line never reads 0 years.
TEST_F(MainSceneTest, TheDemandNeverReadsZeroYears) {
  loadMain();
  game().AttackRound = 1;
  eng().world().findByPath("Bell")->getComponent<SettlementButtonCtr>()->Ring();
  // Ring starts the year directly, past the question that a press on the bell would raise. With a
  // countdown of 1 this year brings the blow, and the text is read on each of the 90 frames, so
  // even a brief 0 would be caught.
  for (int frame = 0; frame < 90; ++frame) {
    frames(1);
    EXPECT_EQ(display().AttackDesc->text.find("需在0年"), std::string::npos) << "frame " << frame << ": " << display().AttackDesc->text;
  }
  EXPECT_EQ(display().AttackDesc->text, "需在5年后支付100灵力");
}

}  // namespace board_tests
