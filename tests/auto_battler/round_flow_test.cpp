/*
 * Plays rounds in the battle scene and checks what the player would notice: winner message,
 * notices, gold, level, round number and the state of the controls. A typical test buys an offer
 * onto the bench, drags it to a tile, begins the round and then steps time, because the decision,
 * the message, the rewards and the next round follow one another over several seconds. Other tests
 * call the managers directly to reach one rule without a fight.
 */
#include "auto_battler/custom_game_manager.h"
#include "auto_battler/enemy_roster_manager.h"
#include "auto_battler/my_custom_gold_manager.h"
#include "engine/core/world.h"
#include "scenes/auto_battler/affordability_look.h"
#include "tests/auto_battler/battle_fixture.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"

namespace battle_testing {
namespace {

class RoundFlowTest : public BattleSceneTest {
 protected:
  void buyFirstOffer() {
    gold().GainGold(10);
    ui().ShopSlots().front()->OnPurchase();
  }
  // Moves the first bench unit onto a player tile the way a drop does.
  void field(int tileId) {
    // Takes the first slot itself, not the first filled one, so the bought unit has to be in that
    // slot for the drag to move it.
    auto& from = *bench().BenchSlotScripts().front();
    auto& to = *board().ChessBoardTiles().at(static_cast<std::size_t>(tileId));
    dragScreen(screenOf(from), screenOf(to));
  }
  // A limit of 0 begins the round and steps no time; the default of 60 allows up to 120 steps of
  // half a second. Running out of time raises no failure here, so the caller has to check the
  // outcome.
  void runRound(double limit = 60.0) {
    game().BeginRound();
    for (double t = 0; t < limit && game().InCombat(); t += 0.5) seconds(0.5);
  }
};

TEST_F(RoundFlowTest, OneBoughtUnitWinsRoundOneAndTheRewardsFollow) {
  ui().ShopSlots().front()->OnPurchase();
  field(11);
  ASSERT_EQ(armies().ActivePlayerPawns().size(), 1u);
  // Read after the purchase, so the price is not part of the later sums: with 4 gold here, 5 are
  // expected with the winner message and 7 once round two is up.
  const int goldBefore = gold().CurrentGold();
  game().BeginRound();
  // Short steps stop within a tenth of a second of the decision, which keeps the waits below close
  // to their intended moments; 200 of them give the fight 20 seconds.
  for (int i = 0; i < 200 && !game().RoundIsEnding(); ++i) seconds(0.1);
  ASSERT_TRUE(game().RoundIsEnding());
  seconds(1.05);
  EXPECT_EQ(text("Canvas/Winner Message Panel/Winner Message Text"), "You Won the Round!");
  EXPECT_EQ(gold().CurrentGold(), goldBefore + 1);
  seconds(3.1);
  EXPECT_FALSE(game().InCombat());
  EXPECT_EQ(text("Canvas/Top Bar/Round Text"), "Round 2");
  EXPECT_EQ(gold().CurrentGold(), goldBefore + 1 + 2);
  EXPECT_EQ(experience().CurrentLevel(), 2);
  EXPECT_EQ(armies().ActivePlayerPawns().size(), 1u);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

// In a fight the start control shows it is out of use; rerolling stays open,
// takes its gold and brings the shop back, as the game always allowed.
TEST_F(RoundFlowTest, TheControlsShowWhatAFightLeavesOpen) {
  auto& start = *engine::World::current().findByPath("Canvas/Start Round Button")->getComponent<engine::Button>();
  auto& reroll = *engine::World::current().findByPath("Canvas/Reroll Button")->getComponent<engine::Button>();
  buyFirstOffer();
  field(11);
  frames(1);
  EXPECT_TRUE(start.interactable);
  EXPECT_EQ(start.label(), "Start Round");
  game().BeginRound();
  frames(1);
  EXPECT_FALSE(start.interactable);
  EXPECT_EQ(start.label(), "Fighting…");
  EXPECT_TRUE(reroll.interactable);
  const int goldBefore = gold().CurrentGold();
  reroll.onClick.invoke();
  frames(1);  // the reroll is made at the next step
  EXPECT_EQ(gold().CurrentGold(), goldBefore - game().RerollCost());
  EXPECT_TRUE(ui().ShopMenu().isActive);
  for (int i = 0; i < 600 && game().InCombat(); ++i) seconds(0.1);
  frames(1);
  EXPECT_TRUE(start.interactable);
  EXPECT_EQ(start.label(), "Start Round");
}

// A shot still in flight after the decision must not end the round again.
TEST_F(RoundFlowTest, AnEliminationAfterTheDecisionIsIgnored) {
  buyFirstOffer();
  field(11);
  runRound(0.0);  // start only
  // A copy of the list, so that deaths changing the live one cannot disturb the loop over it.
  auto enemies = armies().ActiveEnemyPawns();
  ASSERT_FALSE(enemies.empty());
  for (const auto& enemy : enemies) enemy->getComponent<Ormund::HealthAndMana>()->TakeDamage(1e6f);
  seconds(1.05);
  ASSERT_EQ(text("Canvas/Winner Message Panel/Winner Message Text"), "You Won the Round!");
  const int goldAfterDecision = gold().CurrentGold();
  // Both outcomes are reported late, once the win is on screen; neither may change the message or
  // pay again. The wait after them gives a second decision as long to show as the first one had.
  game().EnemyWonRound();
  game().PlayerWonRound();
  seconds(1.05);
  EXPECT_EQ(text("Canvas/Winner Message Panel/Winner Message Text"), "You Won the Round!");
  EXPECT_EQ(gold().CurrentGold(), goldAfterDecision);
  EXPECT_FALSE(game().RoundIsEnding());
  // About 4.6 seconds will then have passed since the enemies were struck, beyond the 4.15 after
  // which the first test finds round two begun.
  seconds(2.5);
  EXPECT_EQ(game().CurrentRound(), 2);
  // The next round is decided on its own.
  runRound();
  EXPECT_EQ(game().CurrentRound(), 3);
  EXPECT_NE(text("Canvas/Winner Message Panel/Winner Message Text"), "It's a Draw!");
}

TEST_F(RoundFlowTest, BothArmiesEmptyIsADrawWithoutBonus) {
  auto* rosters = Ormund::EnemyRosterManager::Instance();
  rosters->SetRosters({std::make_shared<Ormund::ArmyRoster>()});
  const int goldBefore = gold().CurrentGold();
  game().BeginRound();
  seconds(1.05);
  EXPECT_EQ(text("Canvas/Winner Message Panel/Winner Message Text"), "It's a Draw!");
  EXPECT_EQ(gold().CurrentGold(), goldBefore);
}

TEST_F(RoundFlowTest, PaidExtrasRefuseWithoutGold) {
  while (gold().CurrentGold() > 0) gold().SpendGold(1);
  const auto offer = ui().ShopSlots().front()->Pawn();
  game().RerollShopSlots();
  game().PurchaseExperience();
  EXPECT_TRUE(log_.contains("Need more gold to reroll."));
  EXPECT_TRUE(log_.contains("Not enough gold!"));
  EXPECT_EQ(ui().ShopSlots().front()->Pawn(), offer);
  EXPECT_EQ(experience().CurrentLevel(), 1);
  // Told on screen too, and the controls that cost gold look it.
  EXPECT_EQ(text("Canvas/Notice"), "Not enough gold!");
  frames(1);
  EXPECT_FALSE(Ormund::battle_scene::AffordabilityLook::looksAffordable(
      *engine::World::current().findByPath("Canvas/Reroll Button")->getComponent<engine::Button>()));
  seconds(3.0);
  EXPECT_EQ(text("Canvas/Notice"), "");
}

TEST_F(RoundFlowTest, ExperienceThresholdsFollowTheLevel) {
  gold().GainGold(100);
  game().PurchaseExperience();
  EXPECT_EQ(text("Canvas/Top Bar/Level Text"), "Level 2");
  // One gain lifts the level at most once and the rest is kept, so 3 can stand against a need of
  // 1. The next single point makes 4, pays 1 and leaves 3 at level 3; another makes 4, pays 2 and
  // leaves 2 at level 4.
  EXPECT_EQ(text("Canvas/Top Bar/Exp Text"), "3 / 1 XP");
  experience().GainExperience(1);
  EXPECT_EQ(text("Canvas/Top Bar/Exp Text"), "3 / 2 XP");
  experience().GainExperience(1);
  EXPECT_EQ(text("Canvas/Top Bar/Level Text"), "Level 4");
  EXPECT_EQ(text("Canvas/Top Bar/Exp Text"), "2 / 4 XP");
  EXPECT_EQ(armies().MaxArmySize(), 4);
  for (int i = 0; i < 200; ++i) experience().GainExperience(1);
  EXPECT_EQ(experience().CurrentLevel(), 10);
  EXPECT_EQ(experience().MaxExperience(), 58);
}

TEST_F(RoundFlowTest, AtTheTopLevelExperienceIsNotSold) {
  for (int i = 0; i < 200; ++i) experience().GainExperience(1);
  ASSERT_EQ(experience().CurrentLevel(), 10);
  // Gold is added so that the refusal comes from the level and not from an empty purse; the
  // message tells the two apart.
  gold().GainGold(10);
  const int before = gold().CurrentGold();
  game().PurchaseExperience();
  EXPECT_EQ(gold().CurrentGold(), before);
  EXPECT_TRUE(log_.contains("You are already at the highest level!"));
  EXPECT_EQ(text("Canvas/Notice"), "You are already at the highest level!");
}

TEST_F(RoundFlowTest, HealthFallsWithTheMaximumWhenTheRoundsBonusesGo) {
  for (const auto& kind : Ormund::PawnDatabase::Instance()->Pawns())
    if (kind->name == "Squire") ui().ShopSlots().front()->Setup(kind);
  buyFirstOffer();
  field(27);
  game().BeginRound();
  auto& unit = *armies().ActivePlayerPawns().front();
  auto& pawn = *unit.getComponent<Ormund::Pawn>();
  ASSERT_GT(pawn.Synergy_BonusHealth(), 0) << "a lone human is buffed";
  // Stops at the first step that finds the bonus gone, since health has to be within the smaller
  // maximum by then. With a base of 500 and a bonus of 200, a unit at 700 must be down to 500 or
  // less.
  for (double t = 0; t < 60 && pawn.Synergy_BonusHealth() > 0; t += 0.1) seconds(0.1);
  ASSERT_EQ(pawn.Synergy_BonusHealth(), 0) << "the round ended";
  EXPECT_LE(unit.getComponent<Ormund::HealthAndMana>()->CurrentHealth(), static_cast<float>(pawn.Health()));
}

TEST_F(RoundFlowTest, ThreeCopiesOnTheBenchCombineIntoTwoStars) {
  gold().GainGold(50);
  const auto kind = ui().ShopSlots().front()->Pawn();
  auto& bench = this->bench();
  // Each copy is worth 2, so the merged unit is worth 2 + 2 + 2 = 6, which is also what its sale
  // has to pay.
  for (int i = 0; i < 3; ++i) bench.AddNewPawnToBench(kind, 2);
  const auto& first = *bench.BenchSlotScripts().front();
  ASSERT_TRUE(first.HasActivePawn());
  EXPECT_EQ(first.ActivePawn()->getComponent<Ormund::Pawn>()->Stats(), kind->upgradedPawn);
  EXPECT_EQ(first.ActivePawn()->getComponent<Ormund::Status>()->GoldWorth(), 6);
  frames(1);
  EXPECT_EQ(armies().PlayerTotalRoster().size(), 1u);
  // Selling it on the trash panel pays the summed worth.
  const int before = gold().CurrentGold();
  dragScreen(screenOf(first), trashPoint());
  EXPECT_FALSE(first.HasActivePawn());
  EXPECT_EQ(gold().CurrentGold(), before + 6);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

TEST_F(RoundFlowTest, ArmyCountColoursFollowTheLimit) {
  auto& label = *ui().ArmyCountText();
  ui().UpdateArmyCountDisplay(5, 3);
  EXPECT_EQ(label.text, "5 / 3 Active Units");
  EXPECT_EQ(label.color, ui().overArmySizeColor);
  // Exactly at the limit is its own case: 3 of 3 takes the normal colour, neither the over nor the
  // under one.
  ui().UpdateArmyCountDisplay(3, 3);
  EXPECT_EQ(label.color, ui().normalColor);
  ui().UpdateArmyCountDisplay(2, 3);
  EXPECT_EQ(label.color, ui().underArmySizeColor);
}

TEST_F(RoundFlowTest, TheTwoDerivedManagersChangeOnlyTheirOperation) {
  auto& holder = engine::World::current().createObject("Variants");
  auto& customGold = holder.addComponent<Ormund::MyCustomGoldManager>();
  // The derived manager adds one to a gain, so 5 reads as 6; going from 6 to exactly 0 shows that
  // spending has no such extra.
  customGold.GainGold(5);
  EXPECT_EQ(customGold.CurrentGold(), 6);
  EXPECT_TRUE(customGold.SpendGold(6));
  EXPECT_EQ(customGold.CurrentGold(), 0);

  auto& customGame = holder.addComponent<Ormund::CustomGameManager>();
  customGame.BeginRound();
  customGame.BeginRound();  // refused: already in combat
  int said = 0;
  // The comparison adds 1 for each matching line. Two calls give two lines, so the refused call
  // speaks too.
  for (const auto& line : log_.messages(engine::LogLevel::Debug)) said += line == "working :)";
  EXPECT_EQ(said, 2);
}

}  // namespace
}  // namespace battle_testing
