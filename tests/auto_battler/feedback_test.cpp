// What a player hears and sees as the shop and a round go on: each moment has
// its sound, a combination bursts where the new unit stands and the burst ends.
#include "auto_battler/battle_feedback.h"
#include "auto_battler/pawn_database.h"
#include "auto_battler/shop_slot.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "tests/auto_battler/battle_fixture.h"

namespace battle_testing {
namespace {

class FeedbackTest : public BattleSceneTest {
 protected:
  // Fills every shop slot with the first kind on offer and buys them all.
  void buyThreeOfAKind() {
    gold().GainGold(20);
    Ormund::PawnStatsPtr kind = ui().ShopSlots().front()->Pawn();
    ASSERT_TRUE(kind);
    for (int i = 0; i < 3; ++i) {
      ui().ShopSlots().front()->Setup(kind);
      ui().ShopSlots().front()->OnPurchase();
    }
  }
  int livingParticles(const std::string& burst) {
    int count = 0;
    for (engine::GameObject* copy : copiesOf(burst)) count += copy->getComponent<engine::ParticleSystem>()->particleCount();
    return count;
  }
  std::vector<engine::GameObject*> copiesOf(const std::string& burst) {
    std::vector<engine::GameObject*> copies;
    for (engine::Transform* child : engine::World::current().findByPath("Feedback")->transform().children())
      if (child->gameObject().name() == burst) copies.push_back(&child->gameObject());
    return copies;
  }
  int shown(const std::string& burst) {
    int count = 0;
    for (engine::GameObject* copy : copiesOf(burst)) count += copy->activeSelf() ? 1 : 0;
    return count;
  }
};

TEST_F(FeedbackTest, ACombinationSoundsAndBurstsThenTheBurstEnds) {
  audio_.clear();
  buyThreeOfAKind();
  EXPECT_EQ(audio_.count("spend"), 3);
  EXPECT_EQ(audio_.count("upgrade"), 1);
  frames(2);
  EXPECT_GT(livingParticles("Combine Burst"), 0);
  seconds(2.0);
  EXPECT_EQ(livingParticles("Combine Burst"), 0);
}

// Bursts close together each play out in full, then go back to be reused.
TEST_F(FeedbackTest, CloseBurstsPlayInFullAndReturnToTheirPool) {
  engine::GameObject& spot = engine::World::current().createObject("Spot");
  for (int i = 0; i < 4; ++i) {
    Ormund::BattleFeedback::Report(Ormund::BattleCue::Combine, &spot, 2);
    frames(3);
  }
  EXPECT_EQ(shown("Combine Burst"), 4);
  for (engine::GameObject* copy : copiesOf("Combine Burst"))
    EXPECT_GT(copy->getComponent<engine::ParticleSystem>()->particleCount(), 0);
  seconds(2.0);
  EXPECT_EQ(shown("Combine Burst"), 0);
  Ormund::BattleFeedback::Report(Ormund::BattleCue::Combine, &spot, 2);
  frames(2);
  EXPECT_EQ(shown("Combine Burst"), 1);
  EXPECT_EQ(copiesOf("Combine Burst").size(), 4u);
}

TEST_F(FeedbackTest, ARoundOpensWithTheHornAndEndsWithItsCall) {
  buyThreeOfAKind();
  const auto& from = *bench().BenchSlotScripts().front();
  const auto& to = *board().ChessBoardTiles().at(27);
  audio_.clear();
  dragScreen(screenOf(from), screenOf(to));
  EXPECT_EQ(audio_.count("place"), 1);
  game().BeginRound();
  EXPECT_EQ(audio_.count("horn"), 1);
  for (double t = 0; t < 60.0 && game().InCombat(); t += 0.5) seconds(0.5);
  seconds(1.0);
  EXPECT_GT(audio_.count("hit"), 0);
  EXPECT_EQ(audio_.count("fanfare") + audio_.count("lament"), 1);
}

}  // namespace
}  // namespace battle_testing
