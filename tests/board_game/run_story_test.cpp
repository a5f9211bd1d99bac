// The end cards tell the run that was played: power per year, the tolls, the
// goal, the pieces that grew and the year it ended, and the history keeps it.
#include "scenes/charts/chart_view.h"
#include "scenes/main/run_summary.h"
#include "services/settings/run_history.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {
namespace {

using namespace Ormund;

class RunStoryTest : public MainSceneTest {
 protected:
  void SetUp() override {
    loadMain();
    display().StartGame();
    seconds(1.0);
  }
  // A year passes: the bell, the settlement, the draw machine.
  void year() {
    ringBell();
    seconds(2.5);
  }
  const charts::ChartView& chart(const std::string& card) {
    return *eng().world().findByPath("Canvas/" + card + "/Chart")->getComponent<charts::ChartView>();
  }
  std::string text(const std::string& path) {
    return eng().world().findByPath("Canvas/" + path)->getComponent<engine::Text>()->text;
  }
};

// 10 power kept for five years, then the first toll of 25 ends the run.
TEST_F(RunStoryTest, ALostRunTellsItsYearsItsTollAndTheYearItWasLostIn) {
  PlayerAttributes::PA->SetHp(-10);
  ChessCtr& grower = *game().AllPrepareChess.at(0);
  const int before = grower.Hp;
  frames(1);
  grower.Hp += 7;  // its skills fed it
  for (int y = 0; y < 5; ++y) year();
  ASSERT_TRUE(display().GameOverPanel->activeSelf());

  const services::BoardStory& story = engine::findObjectOfType<main_scene::RunSummary>()->story();
  EXPECT_EQ(story.power, (std::vector<int>{10, 10, 10, 10, 10}));
  EXPECT_EQ(story.tolls, (std::vector<services::BoardStory::Toll>{{5, 25}}));
  EXPECT_FALSE(story.won);
  EXPECT_EQ(story.endYear, 5);
  EXPECT_EQ(story.goal, 3301);
  ASSERT_EQ(story.pieces.size(), 1u);
  EXPECT_EQ(story.pieces[0].gained, 7);
  EXPECT_EQ(story.pieces[0].power, before + 7);
  EXPECT_EQ(text("GameOverPanel/Ending"), "第5年末灵力耗尽");
  EXPECT_EQ(text("GameOverPanel/Pieces"), "增长最多：" + story.pieces[0].name + " +7");

  // The chart: a point a year, the toll as a drop from 10 to -15, the goal across.
  const charts::Picture& picture = chart("GameOverPanel").picture();
  EXPECT_EQ(picture.steps, 5);
  ASSERT_EQ(picture.drops.size(), 1u);
  EXPECT_EQ(picture.drops[0].from, 10.0f);
  EXPECT_EQ(picture.drops[0].to, -15.0f);
  ASSERT_EQ(picture.levels.size(), 1u);
  EXPECT_EQ(picture.levels[0].value, 3301.0f);

  const auto kept = services::RunHistory::board();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].story, story);
}

// A restarted run starts its story afresh; a win ends it in the year it came.
TEST_F(RunStoryTest, AWonRunEndsInItsYearAndANewRunStartsAfresh) {
  PlayerAttributes::PA->SetHp(5);  // lost at once
  display().ResetGame();
  seconds(1.0);
  year();
  year();
  PlayerAttributes::PA->SetHp(-4000);
  ASSERT_TRUE(display().VectoryPanel->activeSelf());
  const services::BoardStory& story = engine::findObjectOfType<main_scene::RunSummary>()->story();
  EXPECT_TRUE(story.won);
  EXPECT_EQ(story.endYear, 3);
  EXPECT_EQ(story.power, (std::vector<int>{0, 0, 4000}));
  EXPECT_TRUE(story.tolls.empty());
  EXPECT_EQ(text("VictoryPanel/Ending"), "第3年功德圆满");
  EXPECT_EQ(services::RunHistory::board().size(), 2u);
}

}  // namespace
}  // namespace board_tests
