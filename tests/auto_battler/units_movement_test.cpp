/*
 * Checks how units choose a target and step toward it on the grid. A search picks a unit of the
 * other side; if it is within range the searcher becomes ready to attack, otherwise it claims a
 * neighbouring tile and glides there, and the arrival searches again. MovementTest covers blocked
 * paths and the memory of recent tiles, TargetingTest covers range and choice of side. Most cases
 * drive a single unit, by starting combat for it alone or by calling SearchForNewTarget directly,
 * so that the others keep their tiles.
 */
#include "tests/auto_battler/units_fixture.h"

namespace units_testing {
namespace {

class MovementTest : public UnitsTest {
 protected:
  // Only `unit` enters combat; everyone else stands still.
  void beginCombatOf(engine::GameObject& unit) {
    frames(1);
    // The flag is set by hand because startCombat would send the other units into the fight as
    // well.
    game_->setInCombat(true);
    unit.getComponent<Status>()->BeginCombat();
  }
};

TEST_F(MovementTest, ABlockedStepTakesTheLowerColumnOfATieAndGlidesThere) {
  engine::GameObject& unit = spawn(kind({}), 3, 3, true);
  spawn(kind({}), 3, 4, true);  // blocks the straight step
  spawn(kind({}), 3, 5, false);
  beginCombatOf(unit);

  Movement& movement = *unit.getComponent<Movement>();
  // With (3, 4) taken, (2, 4) and (4, 4) are equally good, and the lower column wins. The new tile
  // is held and the old one freed at once, though the glide has only begun.
  EXPECT_EQ(movement.CurrentTile(), &tile(2, 4));
  EXPECT_EQ(movement.GridPosition(), glm::vec2(2, 4));
  EXPECT_EQ(tile(2, 4).ActivePawn(), &unit);
  EXPECT_FALSE(tile(3, 3).ActivePawn());
  EXPECT_TRUE(movement.Moving());

  seconds(1.0);
  EXPECT_FALSE(movement.Moving());
  // The glide may stop a hair short of the tile's centre, so the position is compared within 0.02.
  EXPECT_LT(glm::distance(unit.transform().position(), tile(2, 4).transform().position()), 0.02f);
  EXPECT_TRUE(attack(unit).ReadyToAttack());  // the arrival's search found the target in reach
}

TEST_F(MovementTest, AHemmedInUnitStaysAndSearchesAgainHalfASecondLater) {
  engine::GameObject& unit = spawn(kind({}), 0, 0, true);
  // In the corner (0, 0) these three tiles are all the neighbours there are, so no step is
  // possible.
  for (glm::ivec2 p : {glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) spawn(kind({}), p.x, p.y, true);
  spawn(kind({}), 0, 7, false);
  beginCombatOf(unit);
  Targeting& targeting = *unit.getComponent<Targeting>();
  EXPECT_TRUE(targeting.isInvoking("SearchForNewTarget"));
  EXPECT_EQ(unit.getComponent<Movement>()->CurrentTile(), &tile(0, 0));

  // Half a second is the retry delay, so the first retry has run by now. A pending call afterwards
  // shows that a blocked search keeps rescheduling itself.
  seconds(0.5);
  EXPECT_TRUE(targeting.isInvoking("SearchForNewTarget"));  // ran, still blocked, scheduled again
  EXPECT_EQ(unit.getComponent<Movement>()->CurrentTile(), &tile(0, 0));
  EXPECT_FALSE(unit.getComponent<Movement>()->Moving());
}

TEST_F(MovementTest, AfterThreeStepsTheLastThreeTilesAreAvoided) {
  engine::GameObject& unit = spawn(kind({}), 3, 3, true);
  Movement& movement = *unit.getComponent<Movement>();
  movement.ResetPreviousTiles();
  // The walk is staged by handing the unit from tile to tile, ending where it really stands. The
  // enemy is spawned after it, because the walk also passes over (3, 0).
  for (glm::ivec2 p : {glm::ivec2(3, 0), glm::ivec2(3, 1), glm::ivec2(3, 2), glm::ivec2(3, 3)})
    tile(p.x, p.y).ChangePawnInCombat(unit);
  // Standing on (3, 3) having come from (3, 2), (3, 1), (3, 0); the target lies behind.
  spawn(kind({}), 3, 0, false);
  unit.getComponent<Targeting>()->SearchForNewTarget();
  const glm::vec2 next = movement.GridPosition();
  // The straight step to (3, 2) is barred as a recent tile, so the unit has to go back by a
  // diagonal: row 2, but not column 3.
  EXPECT_EQ(next.y, 2.0f);
  EXPECT_NE(next, glm::vec2(3, 2));
}

class TargetingTest : public UnitsTest {};

TEST_F(TargetingTest, RangeCountsTilesWithDiagonalsAsOne) {
  struct Case {
    int range;
    glm::ivec2 offset;
    bool inRange;
  };
  // Distance is the larger of the two offsets: (1, 2) counts as 2 and is within range 2, while (2,
  // 0) is out of reach for range 1.
  const Case cases[] = {{1, {1, 1}, true},  {1, {-1, 0}, true}, {1, {0, -1}, true},
                        {1, {2, 0}, false}, {2, {1, 2}, true},  {2, {3, 0}, false}};
  for (const Case& c : cases) {
    KindRecipe recipe;
    recipe.range = c.range;
    engine::GameObject& unit = spawn(kind(recipe), 3, 3, true);
    engine::GameObject& enemy = spawn(kind({}), 3 + c.offset.x, 3 + c.offset.y, false);
    unit.getComponent<Targeting>()->SearchForNewTarget();
    EXPECT_EQ(unit.getComponent<Targeting>()->Target(), &enemy);
    EXPECT_EQ(attack(unit).ReadyToAttack(), c.inRange) << c.range << " " << c.offset.x << "," << c.offset.y;
    EXPECT_EQ(unit.getComponent<Movement>()->Moving(), !c.inRange);
    // The next case spawns on (3, 3) again, so both units must give up their tiles. The rosters
    // are emptied too, or the next search could meet units of an earlier case.
    for (engine::GameObject* u : {&unit, &enemy}) u->getComponent<Status>()->SelfDestruct();
    army_->RemoveActivePawnFromPlayerRoster(unit);
    enemies_.clear();
    army_->ChangeActiveEnemyRoster({});
    frames(1);
  }
}

TEST_F(TargetingTest, UnitsSeekOnlyTheOtherSideAndIdleWithoutOne) {
  engine::GameObject& unit = spawn(kind({}), 3, 3, true);
  engine::GameObject& friendly = spawn(kind({}), 3, 2, true);
  Targeting& targeting = *unit.getComponent<Targeting>();
  targeting.SearchForNewTarget();
  EXPECT_FALSE(targeting.Target());
  EXPECT_FALSE(unit.getComponent<Movement>()->Moving());
  // Having no enemy differs from being hemmed in: no retry is scheduled, so an idle unit searches
  // again only when something asks it to.
  EXPECT_FALSE(targeting.isInvoking("SearchForNewTarget"));

  engine::GameObject& enemy = spawn(kind({}), 3, 6, false);
  friendly.getComponent<Targeting>()->SearchForNewTarget();
  enemy.getComponent<Targeting>()->SearchForNewTarget();
  EXPECT_EQ(friendly.getComponent<Targeting>()->Target(), &enemy);
  // The enemy is spawned three rows from the first unit and four from the friendly one.
  EXPECT_EQ(enemy.getComponent<Targeting>()->Target(), &unit);  // the nearer player unit
}

}  // namespace
}  // namespace units_testing
