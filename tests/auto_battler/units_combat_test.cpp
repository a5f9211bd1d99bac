/*
 * Runs small fights between spawned units in a headless arena and checks damage, turn-taking,
 * projectiles, death, bars and the restoring of units afterwards. A test fills a KindRecipe,
 * spawns units from it onto grid tiles for the player (true) or the enemy (false), starts combat
 * and lets simulated time pass before it reads health, tiles, rosters or round results. Units get
 * their bars on their first frame, so a frame has to run before a bar is read. Two tests put just
 * one unit into combat, which holds it waiting for its target.
 */
#include "engine/platform/random.h"
#include "tests/auto_battler/units_fixture.h"

namespace units_testing {
namespace {

class CombatTest : public UnitsTest {};

TEST_F(CombatTest, MeleeHitRollsDamagePlusBonusReducedByArmour) {
  KindRecipe attackerRecipe;
  attackerRecipe.minDamage = 10;
  attackerRecipe.maxDamage = 12;
  KindRecipe targetRecipe;
  targetRecipe.name = "Tank";
  targetRecipe.armor = 10;
  engine::GameObject& attacker = spawn(kind(attackerRecipe), 3, 3, true);
  engine::GameObject& target = spawn(kind(targetRecipe), 3, 4, false);
  pawn(attacker).SetBonusDamage(25);
  // The setter is followed by a recalculation so that the derived stats include the bonus before
  // the first blow.
  pawn(attacker).CalculateAllStats();
  beginCombat();
  EXPECT_TRUE(attack(attacker).ReadyToAttack());
  EXPECT_TRUE(attack(target).ReadyToAttack());

  // The rolls are forced before the attack points pass, since damage is rolled there. The
  // attacker's 11 plus 25 makes 36, and 10 armour at 1.7 percent a point takes off 17 percent, so
  // the target loses 29.88 of its 500. The target's plain 10 leaves the attacker at 490.
  engine::Random::force({11, 10});  // attacker rolls 11, target 10
  seconds(0.35);                    // both attack points pass
  EXPECT_FLOAT_EQ(health(target).CurrentHealth(), 500.0f - 36.0f * (1.0f - 0.17f));
  EXPECT_FLOAT_EQ(health(attacker).CurrentHealth(), 490.0f);
  EXPECT_FLOAT_EQ(health(attacker).CurrentMana(), 10.0f);
}

TEST_F(CombatTest, EqualRangesWaitForEachOtherWhileOutrangingStrikesAtOnce) {
  KindRecipe melee;
  KindRecipe archer;
  archer.name = "Archer";
  // Range 3 just covers the three rows from (3, 2) to (3, 5). The enemy keeps the shorter default
  // range, so the archer need not wait until it is ready.
  archer.range = 3;
  engine::GameObject& player = spawn(kind(archer), 3, 2, true);
  engine::GameObject& enemy = spawn(kind(melee), 3, 5, false);
  beginCombat();
  frames(1);
  // The archer strikes at once; the melee unit has claimed a tile toward it.
  EXPECT_TRUE(attack(player).Attacking());
  EXPECT_FALSE(attack(enemy).ReadyToAttack());
  // A tile is claimed when the step begins, so CurrentTile is already the next one while the unit
  // is still on its way.
  EXPECT_EQ(enemy.getComponent<Movement>()->CurrentTile(), &tile(3, 4));

  seconds(2.0);
  EXPECT_TRUE(attack(enemy).Attacking());
}

TEST_F(CombatTest, ProjectilesHomeAtDefaultSpeedAndVanishWithTheirTarget) {
  KindRecipe archer;
  archer.name = "Archer";
  archer.range = 7;
  archer.ranged = true;
  archer.attackPoint = 0.0f;
  KindRecipe dummy;
  dummy.name = "Dummy";
  // Equal ranges of 7 across 7 tiles put both units in reach from the start, so neither walks and
  // the distance the shot covers stays fixed.
  dummy.range = 7;  // stands and trades blows
  engine::GameObject& player = spawn(kind(archer), 0, 0, true);
  engine::GameObject& enemy = spawn(kind(dummy), 0, 7, false);
  beginCombat();
  frames(2);  // the cycle begins, then the shot leaves
  Projectile* shot = engine::findObjectOfType<Projectile>();
  ASSERT_NE(shot, nullptr);
  EXPECT_FLOAT_EQ(shot->ProjectileSpeed(), 25.0f);
  EXPECT_FLOAT_EQ(shot->Damage(), 10.0f);
  EXPECT_FLOAT_EQ(health(enemy).CurrentHealth(), 500.0f);
  // Seven tiles make 35 units, which takes 1.4 s at speed 25; the extra 0.05 s is margin for whole
  // frames. Attacks come 1 s apart, so by then the second shot has left but not landed.
  seconds(35.0 / 25.0 + 0.05);
  EXPECT_FLOAT_EQ(health(enemy).CurrentHealth(), 490.0f);

  // The next shot is in flight when its target is destroyed.
  ASSERT_NE(engine::findObjectOfType<Projectile>(), nullptr);
  enemy.getComponent<Status>()->SelfDestruct();
  frames(2);
  EXPECT_EQ(engine::findObjectOfType<Projectile>(), nullptr);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
  (void)player;
}

TEST_F(CombatTest, ALethalHitKillsHidesTheBarAndDecidesTheRound) {
  KindRecipe strong;
  // Equal minimum and maximum fix the roll, so one blow takes exactly the 100 health of the weak
  // unit and no second one is needed.
  strong.minDamage = strong.maxDamage = 100;
  KindRecipe weak;
  weak.name = "Weak";
  weak.health = 100;
  weak.minDamage = weak.maxDamage = 1;
  engine::GameObject& player = spawn(kind(strong), 3, 3, true);
  engine::GameObject& enemy = spawn(kind(weak), 3, 4, false);
  beginCombat();
  HealthAndMana& enemyHealth = health(enemy);
  // The bar is its own object, fetched while the unit lives, so that its hiding can be checked
  // apart from the unit's.
  engine::GameObject& bar = enemyHealth.HealthBarScript()->gameObject();
  seconds(0.35);

  EXPECT_TRUE(enemy.getComponent<Status>()->IsDead());
  EXPECT_FALSE(enemy.activeSelf());
  EXPECT_FALSE(bar.activeSelf());
  EXPECT_FLOAT_EQ(enemyHealth.GreenBarTransform()->size().x, 0.0f);
  EXPECT_FALSE(tile(3, 4).ActivePawn());
  EXPECT_TRUE(army_->ActiveEnemyPawns().empty());
  EXPECT_EQ(game_->playerWins, 1);

  // Damage to a dead unit must neither push health below 0 nor report the death again, which would
  // count a second win for the same round.
  enemyHealth.TakeDamage(50.0f);  // a late hit on the dead
  EXPECT_FLOAT_EQ(enemyHealth.CurrentHealth(), 0.0f);
  EXPECT_EQ(game_->playerWins, 1);
  (void)player;
}

TEST_F(CombatTest, ManaStopsAtCapacityAndBarsShowTheSide) {
  KindRecipe recipe;
  recipe.mana = 25;
  engine::GameObject& player = spawn(kind(recipe), 0, 0, true);
  engine::GameObject& enemy = spawn(kind(recipe), 7, 7, false);
  frames(1);
  HealthAndMana& h = health(player);
  // Two gains of 20 would make 40, but the capacity of 25 caps them, and the blue bar then stands
  // at its full width of 100.
  h.GainMana(20.0f);
  h.GainMana(20.0f);
  EXPECT_FLOAT_EQ(h.CurrentMana(), 25.0f);
  EXPECT_FLOAT_EQ(h.BlueBarTransform()->size().x, 100.0f);
  EXPECT_EQ(h.GreenBarTransform()->getComponent<engine::Image>()->color, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(health(enemy).GreenBarTransform()->getComponent<engine::Image>()->color, kEnemyBarColor);
}

TEST_F(CombatTest, AUnitRestoredAfterCombatIsBackHomeWhole) {
  KindRecipe strong;
  // 1000 damage against the default 500 health kills the player unit with the first blow, before
  // the 0.35 s are over.
  strong.minDamage = strong.maxDamage = 1000;
  KindRecipe weak;
  weak.name = "Weak";
  engine::GameObject& player = spawn(kind(weak), 2, 3, true);
  spawn(kind(strong), 2, 4, false);
  beginCombat();
  seconds(0.35);
  ASSERT_TRUE(player.getComponent<Status>()->IsDead());
  EXPECT_EQ(game_->enemyWins, 1);

  // Combat ends first, then the enemies go and free their tiles, and last the player's units are
  // put back. The dead unit is still on the player roster, which is how the reset finds it and
  // revives it on its home tile.
  army_->EndCombatForAllActivePawns();
  army_->DestroyAndResetEnemyRoster();
  army_->ResetActivePlayerPawns();
  frames(1);
  EXPECT_TRUE(player.activeSelf());
  EXPECT_FALSE(player.getComponent<Status>()->IsDead());
  EXPECT_EQ(tile(2, 3).ActivePawn(), &player);
  EXPECT_EQ(player.transform().position(), tile(2, 3).transform().position());
  EXPECT_FLOAT_EQ(health(player).CurrentHealth(), 500.0f);
  EXPECT_FLOAT_EQ(health(player).CurrentMana(), 0.0f);
  EXPECT_TRUE(health(player).HealthBarScript()->gameObject().activeSelf());
  EXPECT_EQ(army_->ActivePlayerPawns().size(), 1u);
  EXPECT_FALSE(tile(2, 4).ActivePawn());
}

TEST_F(CombatTest, AUnitWaitingOnADestroyedTargetStaysQuiet) {
  engine::GameObject& player = spawn(kind({}), 3, 3, true);
  engine::GameObject& enemy = spawn(kind({}), 3, 4, false);
  frames(1);
  game_->setInCombat(true);
  // The enemy is never told to begin combat, so with equal ranges the player's unit stays ready
  // without attacking.
  player.getComponent<Status>()->BeginCombat();  // ready, waiting for the enemy to be ready too
  frames(5);
  ASSERT_TRUE(attack(player).ReadyToAttack());
  ASSERT_FALSE(attack(player).Attacking());
  enemy.getComponent<Status>()->SelfDestruct();
  frames(5);
  // Each logged error becomes a failure of its own, so the report shows the messages and not just
  // a count.
  for (const std::string& error : log_.messages(engine::LogLevel::Error)) ADD_FAILURE() << error;
}

TEST_F(CombatTest, AUnitWaitingOnATargetThatDiesTurnsToAnother) {
  engine::GameObject& player = spawn(kind({}), 3, 3, true);
  engine::GameObject& first = spawn(kind({}), 3, 4, false);
  engine::GameObject& second = spawn(kind({}), 6, 6, false);
  frames(1);
  game_->setInCombat(true);
  player.getComponent<Status>()->BeginCombat();  // ready, waiting for the first enemy to be ready too
  frames(5);
  ASSERT_TRUE(attack(player).ReadyToAttack());
  ASSERT_FALSE(attack(player).Attacking());
  // Unlike a destroyed target, this one is killed by damage and its object remains, so the waiting
  // unit has to notice the death itself.
  health(first).TakeDamage(1.0e6f);
  frames(5);
  EXPECT_EQ(player.getComponent<Targeting>()->Target(), &second);
  // The second enemy is three tiles off and the range is 1, so turning to it means leaving (3, 3).
  EXPECT_NE(player.getComponent<Movement>()->CurrentTile(), &tile(3, 3)) << "on its way to the second enemy";
}

TEST_F(CombatTest, SelfDestructBeforeTheFirstFrameFreesTheTile) {
  engine::GameObject& unit = spawn(kind({}), 1, 1, true);
  unit.getComponent<Status>()->SelfDestruct();
  // Checked before any frame runs: the tile has to be free as soon as SelfDestruct returns.
  EXPECT_FALSE(tile(1, 1).ActivePawn());
  frames(1);
  EXPECT_EQ(engine::findObjectOfType<HealthBar>(), nullptr);
  EXPECT_EQ(engine::findObjectOfType<Pawn>(), nullptr);
}

TEST_F(CombatTest, AFullFightEndsOnceWithTheStrongerSideWinning) {
  KindRecipe fighter;
  fighter.minDamage = 40;
  fighter.maxDamage = 60;
  KindRecipe archer = fighter;
  archer.name = "Archer";
  archer.range = 3;
  archer.ranged = true;
  KindRecipe weakling = fighter;
  weakling.name = "Weakling";
  weakling.minDamage = weakling.maxDamage = 5;
  // Columns 0, 2, 4 and 6 get fighters and archers in turn. A weakling falls after 9 to 13 hits of
  // 40 to 60, while a player unit would need 100 hits of 5, so the outcome does not hang on the
  // rolls.
  for (int c = 0; c < 4; ++c) spawn(kind(c % 2 ? archer : fighter), c * 2, 1, true);
  for (int c = 0; c < 3; ++c) spawn(kind(weakling), c * 3, 6, false);
  beginCombat();
  seconds(30.0);
  EXPECT_EQ(game_->playerWins, 1);
  EXPECT_EQ(game_->enemyWins, 0);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace units_testing
