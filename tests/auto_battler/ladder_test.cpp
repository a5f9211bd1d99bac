// The Ladder: health lost with each round lost, the run won at the top or lost
// at no health, and the endless game left as it is.
#include <filesystem>

#include "auto_battler/enemy_roster_manager.h"
#include "auto_battler/ladder.h"
#include "scenes/charts/chart_view.h"
#include "scenes/charts/run_charts.h"
#include "engine/platform/prefs.h"
#include "engine/render/screen.h"
#include "scenes/overlay/game_overlay.h"
#include "services/settings/game_settings.h"
#include "services/settings/records.h"
#include "services/settings/run_history.h"
#include "tests/auto_battler/battle_fixture.h"

namespace battle_testing {
namespace {

using Ormund::Ladder;

void playWay(services::BattleWay way) {
  services::Settings s = services::GameSettings::current();
  s.battleWay = way;
  services::GameSettings::apply(s);
}

// On a preference folder of its own, so that its records and history are its own.
class LadderTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("ormund-ladder-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    engine::Prefs::open(folder_.string());
    playWay(services::BattleWay::Ladder);
    BattleSceneTest::SetUp();
  }
  void TearDown() override {
    playWay(services::BattleWay::Endless);
    engine::Prefs::open("");
    std::filesystem::remove_all(folder_);
  }

  Ladder& ladder() { return *Ladder::Find(); }
  std::filesystem::path folder_;
  // Fights the round with nothing on the board and waits for the board reset.
  void loseRound() {
    game().BeginRound();
    seconds(4.1);
  }
  int rosterCount() { return Ormund::EnemyRosterManager::Instance()->TotalRosterCount(); }
};

// What a lost round costs is 2 and a star per enemy unit left standing:
// one-, two- and three-star units count 1, 2 and 3.
TEST_F(LadderTest, ALostRoundCostsTwoAndTheStarsLeftStandingAndSaysSo) {
  struct Case {
    int round;
    int cost;
    const char* told;
  };
  // Rosters 1, 7 (four one-star and a two-star) and 12 (eight two-star and two three-star).
  const Case cases[] = {{1, 3, "Health −3: 2 + 1 star left standing"},
                        {7, 8, "Health −8: 2 + 6 stars left standing"},
                        {12, 24, "Health −24: 2 + 22 stars left standing"}};
  int health = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.round);
    game().SetCurrentRound(c.round);
    game().BeginRound();
    seconds(1.05);
    health -= c.cost;
    EXPECT_EQ(text("Canvas/Winner Message Panel/Winner Message Text"), "Enemy Won the Round!");
    EXPECT_EQ(text("Canvas/Winner Message Panel/Ladder Text"), c.told);
    EXPECT_EQ(ladder().Health(), health);
    EXPECT_EQ(text("Canvas/Ladder Panel/Health Text"), "Health " + std::to_string(health) + " / 100");
    seconds(3.1);
  }
  EXPECT_EQ(services::Records::ladder().highestRound, 12);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

// At no health the run ends once the board is reset: the summary opens and no
// round starts again; the economy went on as ever until then.
TEST_F(LadderTest, AtNoHealthTheRunIsLostAndEndsWithItsSummary) {
  game().SetCurrentRound(14);
  for (int lost = 0; lost < 3; ++lost) loseRound();
  EXPECT_FALSE(ladder().Over());
  EXPECT_EQ(text("Canvas/Top Bar/Round Text"), "Round 17");
  const int goldBefore = gold().CurrentGold();
  game().BeginRound();
  seconds(1.05);
  EXPECT_EQ(ladder().Health(), 0);
  EXPECT_EQ(ladder().RunOutcome(), Ladder::Outcome::Lost);
  Ormund::GameOverlay& overlay = *Ormund::GameOverlay::find();
  EXPECT_NE(overlay.dialog(), Ormund::GameOverlay::Dialog::Summary);  // the result is shown first
  seconds(3.1);
  EXPECT_EQ(overlay.dialog(), Ormund::GameOverlay::Dialog::Summary);
  EXPECT_EQ(gold().CurrentGold(), goldBefore);  // no round follows, so no reward
  EXPECT_EQ(text("Canvas/Top Bar/Round Text"), "Round 17");
  EXPECT_FALSE(overlay.runUnderway());
  game().BeginRound();
  EXPECT_FALSE(game().InCombat());
}

// Only the last roster beaten again and again wins; a draw or a loss at the
// top starts the count again, and a win below it does not count.
TEST_F(LadderTest, TheRunIsWonByBeatingTheLastRosterThreeTimesInARow) {
  const int top = rosterCount();
  Ladder& l = ladder();
  l.RoundDecided(true, false, top - 1, top, {});
  EXPECT_EQ(l.TopStreak(), 0);
  l.RoundDecided(true, false, top, top, {});
  l.RoundDecided(true, false, top + 1, top, {});
  l.RoundDecided(true, true, top + 2, top, {});  // a draw
  EXPECT_EQ(l.TopStreak(), 0);
  EXPECT_EQ(l.Health(), 100);
  for (int round = top + 3; round < top + 6; ++round) {
    EXPECT_FALSE(l.Over());
    l.RoundDecided(true, false, round, top, {});
  }
  EXPECT_EQ(l.RunOutcome(), Ladder::Outcome::Won);
  EXPECT_EQ(text("Canvas/Winner Message Panel/Ladder Text"), "Last army beaten 3 of 3 in a row");
  EXPECT_EQ(services::Records::ladder().bestHealth, 100);
  EXPECT_EQ(services::Records::ladder().wins, 1);
  // Once over, nothing changes it.
  l.RoundDecided(false, true, top + 6, top, {});
  EXPECT_EQ(l.Health(), 100);
}

// Round 1 won by one unit, round 2 lost with the board empty, then the run is
// left: the summary, its chart and the history say exactly that.
TEST_F(LadderTest, TheSummaryTellsTheRunThatWasPlayed) {
  const std::string name = ui().ShopSlots().front()->Pawn()->name;
  const int cost = ui().ShopSlots().front()->GoldCost();
  ui().ShopSlots().front()->OnPurchase();
  auto& home = *board().ChessBoardTiles().at(11);
  dragScreen(screenOf(*bench().BenchSlotScripts().front()), screenOf(home));
  game().BeginRound();
  for (int i = 0; i < 600 && game().InCombat(); ++i) seconds(0.1);
  ASSERT_EQ(ladder().Health(), 100) << "round 1 is won";
  // Back to the bench, as the army limit sends units there.
  const auto unit = armies().ActivePlayerPawns().front();
  ASSERT_TRUE(bench().SendActivePawnToBench(unit));
  armies().RemoveActivePawnFromPlayerRoster(unit);
  loseRound();  // 2 and the two one-star units of roster 2
  Ormund::GameOverlay& overlay = *Ormund::GameOverlay::find();
  overlay.openPause();
  overlay.askLeave();
  overlay.confirmYes();
  frames(1);

  using services::BattleStory;
  const std::vector<BattleStory::Round> rounds{{BattleStory::Result::Won, 5, 100},
                                               {BattleStory::Result::Lost, 5 - cost + 1 + 2, 96}};
  const std::string panel = "Overlay/Summary/Panel/";
  EXPECT_EQ(text(panel + "Outcome"), "Ladder left with 96 health");
  EXPECT_EQ(text(panel + "Rounds Won"), "Rounds won 1 of 2");
  EXPECT_EQ(text(panel + "Strongest"), name + " ★");
  const auto& picture =
      engine::World::current().findByPath(panel + "Chart")->getComponent<Ormund::charts::ChartView>()->picture();
  ASSERT_EQ(picture.series.size(), 2u);
  EXPECT_EQ(picture.series[0].values, (std::vector<float>{5.0f, float(rounds[1].gold)}));
  EXPECT_EQ(picture.series[1].values, (std::vector<float>{100.0f, 96.0f}));
  EXPECT_EQ(picture.strip, (std::vector<glm::vec4>{Ormund::charts::kWonColour, Ormund::charts::kLostColour}));

  const auto kept = services::RunHistory::battle();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].story.rounds, rounds);
  EXPECT_EQ(kept[0].story.outcome, BattleStory::Outcome::Left);
  EXPECT_EQ(kept[0].story.way, services::BattleWay::Ladder);
  EXPECT_EQ(kept[0].story.strongest, (std::vector<BattleStory::Unit>{{name, 1}}));
}

// The health sits beside the top bar's figures on every shape of screen, and
// the army count shown between rounds stays whole beside it.
TEST_F(LadderTest, TheHealthLeavesTheTopBarAndTheArmyCountInView) {
  auto screenRect = [](const char* path) {
    glm::vec2 min, max;
    static_cast<engine::RectTransform&>(engine::World::current().findByPath(path)->transform()).screenRect(min, max);
    return std::pair{min, max};
  };
  for (glm::vec2 screen : {glm::vec2(1280.0f, 720.0f), glm::vec2(720.0f, 1280.0f), glm::vec2(1170.0f, 2532.0f)}) {
    SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
    engine::Screen::set(screen);
    frames(2);
    const auto [min, max] = screenRect("Canvas/Ladder Panel");
    EXPECT_TRUE(min.x >= 0.0f && min.y >= 0.0f && max.x <= screen.x && max.y <= screen.y);
    for (const char* other : {"Canvas/Top Bar", "Canvas/Army Count Display"}) {
      const auto [otherMin, otherMax] = screenRect(other);
      const bool apart = max.x <= otherMin.x || otherMax.x <= min.x || max.y <= otherMin.y || otherMax.y <= min.y;
      EXPECT_TRUE(apart) << other;
    }
  }
}

TEST_F(BattleSceneTest, TheEndlessGameHasNoLadderAndKeepsItsOwnRecords) {
  EXPECT_EQ(Ladder::Find(), nullptr);
  EXPECT_EQ(engine::World::current().findByPath("Canvas/Ladder Panel"), nullptr);
  const int ladderRound = services::Records::ladder().highestRound;
  game().BeginRound();
  seconds(4.1);
  EXPECT_EQ(text("Canvas/Top Bar/Round Text"), "Round 2");
  EXPECT_EQ(services::Records::ladder().highestRound, ladderRound);
}

}  // namespace
}  // namespace battle_testing
