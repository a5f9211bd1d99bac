/*
 * Checks how the names in an army become synergy tiers, buffs and lit widgets. The tests follow
 * two separate paths: ApplySynergyEffects takes the fielded units and changes their bonuses, while
 * reports of units acquired, fielded, withdrawn and sold drive the widgets. Both count distinct
 * unit names rather than copies, so the tests choose the names of their kinds. Where a test alters
 * a synergy, it does so before the effects are applied.
 */
#include "auto_battler/synergy/affected_synergy.h"
#include "tests/auto_battler/units_fixture.h"

namespace units_testing {
namespace {

class SynergyBookkeepingTest : public UnitsTest {
 protected:
  // Just the name, origins and classes are set; the rest keeps the recipe's defaults, which is why
  // units here share a base health of 500.
  PawnStatsPtr kindOf(const std::string& name, std::vector<PawnStats::Origin> origins,
                      std::vector<PawnStats::Class> classes) {
    KindRecipe recipe;
    recipe.name = name;
    recipe.origins = std::move(origins);
    recipe.classes = std::move(classes);
    return kind(recipe);
  }
  SynergyWidget& widget(const std::string& name) const {
    for (const SynergyObject& o : synergyManager_->synergies)
      if (o.synergy->name == name) return *o.widgetScript;
    throw std::runtime_error("no widget " + name);
  }
  // Lit means an alpha of exactly 1; a part faded even slightly is not counted.
  static int lit(const std::vector<engine::Ref<engine::Image>>& parts) {
    int n = 0;
    for (const auto& p : parts) n += p->color.a == 1.0f;
    return n;
  }
};

TEST_F(SynergyBookkeepingTest, TiersComeAtMultiplesOfTheStepUpToTheTierCount) {
  struct Case {
    int size, tiers;
    std::vector<int> counters;  // buffCounter after each new distinct name
  };
  // A tier comes each time the distinct names reach a multiple of size divided by tiers. Size 6
  // with 3 tiers has a step of 2, so names 2, 4 and 6 raise the counter to 1, 2 and 3. With no
  // tiers there is no step to divide by, and the counter stays at 0.
  const Case cases[] = {{6, 3, {0, 1, 1, 2, 2, 3}}, {4, 2, {0, 1, 1, 2}}, {3, 3, {1, 2, 3}}, {2, 0, {0, 0}}};
  for (const Case& c : cases) {
    auto synergy = std::make_shared<Synergy>();
    synergy->totalSynergySize = c.size;
    synergy->totalBuffSize = c.tiers;
    std::vector<int> counters;
    std::unique_ptr<AffectedSynergy> affected;
    for (std::size_t i = 0; i < c.counters.size(); ++i) {
      auto stats = std::make_shared<PawnStats>();
      stats->name = "Unit " + std::to_string(i);
      PawnData data;
      data.pawnStats = stats;
      if (!affected)
        affected = std::make_unique<AffectedSynergy>(synergy, data);
      else
        affected->AddNewPawn(data);
      affected->AddNewPawn(data);  // a second copy never counts
      counters.push_back(affected->buffCounter);
    }
    EXPECT_EQ(counters, c.counters) << c.size << "/" << c.tiers;
    // Copies are stored even though they do not count: six names added twice leave 12 entries.
    EXPECT_EQ(affected->affectedPawns.size(), 2 * c.counters.size());
  }
}

TEST_F(SynergyBookkeepingTest, SynergyFieldsThatBreakTheTiersAreNamed) {
  Synergy s;
  EXPECT_FALSE(SynergyFieldError(s));
  s.totalBuffSize = 0;
  EXPECT_EQ(SynergyFieldError(s).value_or(""), "totalBuffSize must be at least 1");
  s.totalBuffSize = 3;
  // Three tiers over a size of 2 would leave less than one name for a tier.
  s.totalSynergySize = 2;
  EXPECT_EQ(SynergyFieldError(s).value_or(""), "totalSynergySize must be at least totalBuffSize");
}

TEST_F(SynergyBookkeepingTest, CopiesCountOnceButAllAreBuffedAndCleared) {
  // Size 2 with 2 tiers makes a step of one name. Two Guards counted as two names would reach tier
  // 2, so this setting tells copies from names.
  synergy("Warrior")->totalSynergySize = 2;
  synergy("Warrior")->totalBuffSize = 2;
  const PawnStatsPtr guard = kindOf("Guard", {PawnStats::Origin::Human}, {PawnStats::Class::Warrior});
  engine::GameObject& a = spawn(guard, 0, 0, true);
  engine::GameObject& b = spawn(guard, 1, 0, true);
  synergyManager_->ApplySynergyEffects(army_->ActivePlayerPawns(), {});
  // Warrior tier 1 of 2 (one distinct name) and Human tier 1 of 1.
  for (engine::GameObject* unit : {&a, &b}) {
    EXPECT_EQ(pawn(*unit).BonusArmor(), 10);
    EXPECT_EQ(pawn(*unit).Health(), 700);
  }
  army_->SetPlayerRoster();
  army_->EndCombatForAllActivePawns();
  EXPECT_EQ(pawn(a).BonusArmor(), 0);
  EXPECT_EQ(pawn(a).Health(), 500);
}

TEST_F(SynergyBookkeepingTest, EveryNameOfAUnitCountsAndDebuffsGoToTheOtherSide) {
  // The flag changes who receives the effect, not its sign: the 200 health of Human is still
  // added, but to the enemy, 500 + 200 = 700.
  synergy("Human")->enemyDebuff = true;
  engine::GameObject& orcWarrior = spawn(kindOf("Brute", {PawnStats::Origin::Orc}, {PawnStats::Class::Warrior}), 0, 0, true);
  engine::GameObject& humanKnight =
      spawn(kindOf("Squire", {PawnStats::Origin::Human}, {PawnStats::Class::Knight}), 1, 0, true);
  engine::GameObject& enemy = spawn(kindOf("Foe", {}, {}), 0, 7, false);
  synergyManager_->ApplySynergyEffects(army_->ActivePlayerPawns(), army_->ActiveEnemyPawns());

  EXPECT_EQ(synergyManager_->SynergyStringsToList(pawn(orcWarrior).Stats()), (std::vector<std::string>{"Orc", "Warrior"}));
  EXPECT_FLOAT_EQ(pawn(orcWarrior).IncreasedAttackSpeed(), 50.0f);
  EXPECT_EQ(pawn(orcWarrior).BonusArmor(), 10);
  EXPECT_EQ(pawn(humanKnight).BonusDamage(), 25);
  EXPECT_EQ(pawn(humanKnight).Health(), 500);  // its Human buff went to the enemy
  EXPECT_EQ(pawn(enemy).Health(), 700);
  EXPECT_EQ(pawn(enemy).Synergy_BonusHealth(), 200);
}

TEST_F(SynergyBookkeepingTest, ATierBoundToEmptyWarnsAndChangesNothing) {
  // With a step of one name, two different Orcs reach tier 2. Tier 1 still gives its 50 attack
  // speed, and the empty tier 2 adds one warning for the whole call, not one for each unit.
  synergy("Orc")->totalSynergySize = 2;
  synergy("Orc")->totalBuffSize = 2;
  engine::GameObject& a = spawn(kindOf("Brute", {PawnStats::Origin::Orc}, {}), 0, 0, true);
  spawn(kindOf("Shaman", {PawnStats::Origin::Orc}, {}), 1, 0, true);
  synergyManager_->ApplySynergyEffects(army_->ActivePlayerPawns(), {});
  EXPECT_FLOAT_EQ(pawn(a).IncreasedAttackSpeed(), 50.0f);
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log_.contains(
      "Called 'Empty' function in SynergyBuffsAndDebuffs script. Make sure your synergies are properlyinitialized and "
      "setup."));
}

TEST_F(SynergyBookkeepingTest, OwnedAndFieldedNamesLightTheWidget) {
  const PawnStatsPtr squire = kindOf("Squire", {}, {PawnStats::Class::Knight});
  const PawnStatsPtr lancer = kindOf("Lancer", {}, {PawnStats::Class::Knight});
  SynergyWidget& knight = widget("Knight");
  engine::Transform& panel = *ui_->SynergyPanel().menuTransform;
  engine::Transform& hidden = *ui_->SynergyPanel().hiddenPosition;
  ASSERT_EQ(knight.transform().parent(), &hidden);
  EXPECT_EQ(knight.gameObject().name(), "Knight Synergy Widget");

  synergyManager_->PawnAcquired(squire);
  EXPECT_EQ(knight.transform().parent(), &panel);
  EXPECT_EQ(lit(knight.Outlines()), 1);
  // The second Squire repeats a name and lights nothing; Lancer is the new name that lights the
  // second outline.
  synergyManager_->PawnAcquired(squire);
  synergyManager_->PawnAcquired(lancer);
  EXPECT_EQ(lit(knight.Outlines()), 2);

  synergyManager_->PawnInPlay(squire);
  synergyManager_->PawnInPlay(squire);
  synergyManager_->PawnOutOfPlay(squire);
  EXPECT_EQ(lit(knight.Centers()), 1);  // one copy of two left the board

  synergyManager_->PawnSold(squire, true);  // the last fielded copy
  EXPECT_EQ(lit(knight.Centers()), 0);
  // One Squire is still owned of the two acquired, so its outline stays lit while the centre goes
  // dark.
  EXPECT_EQ(lit(knight.Outlines()), 2);
  synergyManager_->PawnSold(squire, false);
  synergyManager_->PawnSold(lancer, false);
  EXPECT_EQ(lit(knight.Outlines()), 0);
  EXPECT_EQ(knight.transform().parent(), &hidden);
  for (auto& m : log_.messages(engine::LogLevel::Error)) ADD_FAILURE() << m;
}

// A full board can field more kinds of one synergy than its widget has
// bubbles; swapping them off one by one used to run the count below zero.
TEST_F(SynergyBookkeepingTest, MoreKindsInPlayThanBubblesAllLeaveAgainCleanly) {
  SynergyWidget& orc = widget("Orc");
  const int bubbles = static_cast<int>(orc.Centers().size());
  std::vector<PawnStatsPtr> kinds;
  // Runs through i == bubbles to make one kind too many. With 3 bubbles, 4 kinds light 3; the
  // first to leave changes nothing, and the other 3 bring the count to exactly 0.
  for (int i = 0; i <= bubbles; ++i) kinds.push_back(kindOf("Orc " + std::to_string(i), {PawnStats::Origin::Orc}, {}));
  for (const PawnStatsPtr& k : kinds) synergyManager_->PawnInPlay(k);
  EXPECT_EQ(lit(orc.Centers()), bubbles);
  synergyManager_->PawnOutOfPlay(kinds.front());
  EXPECT_EQ(lit(orc.Centers()), bubbles) << "as many kinds as bubbles are still fielded";
  for (std::size_t i = 1; i < kinds.size(); ++i) synergyManager_->PawnOutOfPlay(kinds[i]);
  EXPECT_EQ(lit(orc.Centers()), 0);
  EXPECT_EQ(orc.CurrentCenterIteration(), 0);
  for (auto& m : log_.messages(engine::LogLevel::Error)) ADD_FAILURE() << m;
}

TEST_F(SynergyBookkeepingTest, ACombinationKeepsTheNameLitThroughTheUpgrade) {
  const PawnStatsPtr squire = kindOf("Squire", {}, {PawnStats::Class::Knight});
  for (int i = 0; i < 3; ++i) synergyManager_->PawnAcquired(squire);
  synergyManager_->AdjustmentFromUpgrade(squire);
  // Taken by position, so the check on the name guards against a changed order of the list.
  const SynergyObject& knight = synergyManager_->synergies.at(2);
  ASSERT_EQ(knight.synergy->name, "Knight");
  // The upgrade takes all three copies off at once and the entry stays with a count of 0, so the
  // unit reported next under the same name brings it back to 1.
  EXPECT_EQ(knight.totalPawns.at(0).count, 0);
  synergyManager_->PawnAcquired(squire);
  EXPECT_EQ(knight.totalPawns.at(0).count, 1);
  EXPECT_EQ(lit(knight.widgetScript->Outlines()), 1);
}

}  // namespace
}  // namespace units_testing
