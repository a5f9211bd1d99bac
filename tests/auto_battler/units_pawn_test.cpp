/*
 * Checks the numbers on a unit's stat sheet, without tiles or combat. Each test instantiates a
 * unit from a template, sets bonuses, and compares the derived stats with values worked out by
 * hand. Bonuses set directly are followed by CalculateAllStats; synergy buffs and
 * ClearSynergyBonuses need no such call from the test.
 */
#include "tests/auto_battler/units_fixture.h"

namespace units_testing {
namespace {

class PawnStatsTest : public UnitsTest {};

TEST_F(PawnStatsTest, AttackSpeedBonusScalesRateTimeAndPoint) {
  KindRecipe recipe;
  recipe.baseAttackTime = 1.2f;
  recipe.attackPoint = 0.6f;
  Pawn& sheet = pawn(engine::instantiate(*kind(recipe)->pawn));
  EXPECT_FLOAT_EQ(sheet.AttackTime(), 1.2f);
  EXPECT_FLOAT_EQ(sheet.AttackPoint(), 0.6f);

  sheet.SetIncreasedAttackSpeed(50.0f);
  sheet.CalculateAllStats();
  EXPECT_FLOAT_EQ(sheet.AttacksPerSecond(), 1.5f / 1.2f);
  // A bonus of 50 percent divides both times by 1.5: 1.2 s becomes 0.8 s and the attack point 0.6
  // s becomes 0.4 s, which keeps it at the same share of the cycle.
  EXPECT_FLOAT_EQ(sheet.AttackTime(), 1.2f * 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(sheet.AttackPoint(), 0.4f);
}

TEST_F(PawnStatsTest, DpsUsesTheTruncatedMidpointWithoutBonusDamage) {
  struct Case {
    int min, max;
    float bracket;
  };
  // The brackets equal (min + max + 1) / 2 in whole numbers: 15 / 2 gives 7, 22 / 2 gives 11 and
  // 26 / 2 gives 13. At two attacks a second the last case comes to 26, and the bonus of 100 must
  // not show in it.
  for (Case c : {Case{7, 7, 7.0f}, Case{10, 11, 11.0f}, Case{10, 15, 13.0f}}) {
    KindRecipe recipe;
    recipe.minDamage = c.min;
    recipe.maxDamage = c.max;
    recipe.baseAttackTime = 0.5f;
    Pawn& sheet = pawn(engine::instantiate(*kind(recipe)->pawn));
    sheet.SetBonusDamage(100);
    sheet.CalculateAllStats();
    EXPECT_FLOAT_EQ(sheet.Dps(), 2.0f * c.bracket) << c.min << " to " << c.max;
  }
}

TEST_F(PawnStatsTest, ClearingSynergyBonusesKeepsOtherBonuses) {
  KindRecipe recipe;
  recipe.armor = 5;
  recipe.health = 400;
  engine::GameObject& unit = engine::instantiate(*kind(recipe)->pawn);
  Pawn& sheet = pawn(unit);
  sheet.SetBonusArmor(3);
  sheet.SetBonusHealth(50);
  sheet.CalculateAllStats();

  SynergyBuffsAndDebuffs& buffs = *SynergyBuffsAndDebuffs::Instance();
  buffs.WARRIOR_BUFF_1({unit});
  buffs.WARRIOR_BUFF_2({unit});
  buffs.HUMAN_BUFF_1({unit});
  buffs.ORC_BUFF_1({unit});
  // BonusArmor holds both kinds: 3 set directly and 20 from synergies. With the base 5 that is 28
  // armour, and health is 400 + 50 + 200.
  EXPECT_EQ(sheet.BonusArmor(), 23);
  EXPECT_FLOAT_EQ(sheet.PhysicalDmgReduction(), 28 * 1.7f);
  EXPECT_EQ(sheet.Health(), 650);
  EXPECT_FLOAT_EQ(sheet.IncreasedAttackSpeed(), 50.0f);

  // Only the synergy share may go, so the directly set 3 armour and 50 health must survive.
  sheet.ClearSynergyBonuses();
  EXPECT_EQ(sheet.BonusArmor(), 3);
  EXPECT_EQ(sheet.Synergy_BonusArmor(), 0);
  EXPECT_FLOAT_EQ(sheet.PhysicalDmgReduction(), 8 * 1.7f);
  EXPECT_EQ(sheet.Health(), 450);
  EXPECT_FLOAT_EQ(sheet.IncreasedAttackSpeed(), 0.0f);
  EXPECT_FLOAT_EQ(sheet.AttackTime(), 1.0f);
}

TEST_F(PawnStatsTest, AUnitWithoutStatsIsLoggedNotCrashed) {
  engine::GameObject& bare = eng().world().createTemplate("Bare");
  bare.addComponent<Pawn>();
  engine::instantiate(bare);
  EXPECT_TRUE(log_.contains("Bare has no PawnStats"));
}

}  // namespace
}  // namespace units_testing
