// Figures move only themselves: a fight plays out the same with or without
// their motion, blows land as the wind-up ends at every fight speed, and a
// unit that dies leaves the board at once while its figure falls, bursts as
// it strikes the board and is gone.
#include <sstream>

#include "auto_battler/battle_feedback.h"
#include "auto_battler/enemy_roster_manager.h"
#include "auto_battler/pawn_database.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/health_and_mana.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "scenes/auto_battler/fallen_figure.h"
#include "scenes/auto_battler/shot_look.h"
#include "scenes/auto_battler/unit_figure.h"
#include "bots/battle_bot.h"
#include "tests/auto_battler/battle_fixture.h"

namespace battle_testing {
namespace {

using Ormund::battle_scene::FallenFigure;
using Ormund::battle_scene::ShotLook;
using Ormund::battle_scene::UnitFigure;

class FigureMotionTest : public BattleSceneTest {
 protected:
  // Round 7 against the army a strong player has by then, as the frame benchmark fights it.
  void prepareFight() {
    gold().GainGold(60);
    game().SetCurrentRound(6);
    BattleBot bot(eng());
    bot.prepare();
  }
  // Every unit's place, facing and health, every few frames of the round.
  std::string fightTrace() {
    std::ostringstream trace;
    game().BeginRound();
    for (int frame = 0; frame < 900 && game().InCombat(); ++frame) {
      frames(1);
      if (frame % 5) continue;
      for (Ormund::Pawn* pawn : engine::World::current().findObjectsOfType<Ormund::Pawn>()) {
        const engine::Transform& unit = pawn->transform();
        const glm::vec3 at = unit.position(), facing = unit.forward();
        trace << frame << ' ' << at.x << ' ' << at.z << ' ' << facing.x << ' ' << facing.z << ' '
              << pawn->getComponent<Ormund::HealthAndMana>()->CurrentHealth() << '\n';
      }
    }
    return trace.str();
  }
  // Units copied from now on have figures that stand still and shots that fly straight.
  void stillFigures() {
    std::vector<Ormund::PawnStatsPtr> kinds = Ormund::PawnDatabase::Instance()->Pawns();
    for (const Ormund::ArmyRosterPtr& roster : Ormund::EnemyRosterManager::Instance()->Rosters())
      kinds.insert(kinds.end(), roster->roster.begin(), roster->roster.end());
    for (const Ormund::PawnStatsPtr& kind : kinds) {
      for (Ormund::PawnStatsPtr stats = kind; stats; stats = stats->upgradedPawn) {
        if (auto* figure = stats->pawn->getComponent<UnitFigure>()) figure->setEnabled(false);
        if (stats->projectilePrefab)
          if (auto* look = stats->projectilePrefab->getComponent<ShotLook>()) look->setEnabled(false);
      }
    }
  }
};

TEST_F(FigureMotionTest, AFightPlaysTheSameWhetherFiguresMoveOrNot) {
  std::string traces[2];
  for (bool moving : {true, false}) {
    engine::Random::seed(11);
    ASSERT_TRUE(eng().scenes().loadNow(3));
    frames(1);
    if (!moving) stillFigures();
    prepareFight();
    traces[moving] = fightTrace();
  }
  const std::string& moving = traces[1];
  const std::string& still = traces[0];
  EXPECT_GT(moving.size(), 1000u);
  EXPECT_EQ(moving, still);
}

// The wind-up is timed from the unit's attack point, so the strike lands on
// the blow whether the fight runs at x1 or x4.
TEST_F(FigureMotionTest, BlowsLandAsTheWindUpEndsAtEveryFightSpeed) {
  for (int speed : {1, 4}) {
    SCOPED_TRACE(speed);
    ASSERT_TRUE(eng().scenes().loadNow(3));
    frames(1);
    prepareFight();
    auto* hub = engine::World::current().findObjectsOfType<Ormund::BattleFeedback>().front();
    const auto shown = hub->show;
    int blows = 0;
    hub->show = [&](Ormund::BattleCue cue, engine::GameObject* unit, int amount) {
      if ((cue == Ormund::BattleCue::Swing || cue == Ormund::BattleCue::Shot) && unit) {
        const float point = unit->getComponent<Ormund::Pawn>()->AttackPoint();
        EXPECT_NEAR(unit->getComponent<UnitFigure>()->attackClock(), point, 1.0f / 60.0f + 1e-4f) << unit->name();
        ++blows;
      }
      shown(cue, unit, amount);
    };
    eng().setStepsPerFrame(speed);
    game().BeginRound();
    frames(240 / speed);
    eng().setStepsPerFrame(1);
    EXPECT_GT(blows, 10);
  }
}

TEST_F(FigureMotionTest, AFallenFigureBurstsAsItStrikesTheBoardAndIsGone) {
  gold().GainGold(10);
  ui().ShopSlots().front()->OnPurchase();
  engine::GameObject& unit = *bench().BenchSlotScripts().front()->ActivePawn();
  frames(2);
  Ormund::BattleFeedback::Report(Ormund::BattleCue::Death, &unit);
  auto fallen = engine::World::current().findObjectsOfType<FallenFigure>();
  ASSERT_EQ(fallen.size(), 1u);
  EXPECT_NE(fallen.front()->transform().find("Figure"), nullptr) << "the copy stands as the figure did";
  auto burstsShown = [] {
    int shown = 0;
    for (engine::Transform* child : engine::World::current().findByPath("Feedback")->transform().children())
      if (child->gameObject().name() == "Fall Burst" && child->gameObject().activeSelf()) ++shown;
    return shown;
  };
  seconds(FallenFigure::kFallSeconds * 0.8);
  EXPECT_EQ(burstsShown(), 0) << "no burst while it falls";
  seconds(FallenFigure::kFallSeconds * 0.3);
  EXPECT_EQ(burstsShown(), 1);
  seconds(FallenFigure::kSinkSeconds + 0.1);
  EXPECT_TRUE(engine::World::current().findObjectsOfType<FallenFigure>().empty());
}

}  // namespace
}  // namespace battle_testing
