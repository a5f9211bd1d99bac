// Pointer rules of the real scene: when a press becomes a pick-up, what combat
// forbids, and the panels and widgets that follow the units.
#include "auto_battler/stats_panel.h"
#include "auto_battler/synergy/synergy_manager.h"
#include "auto_battler/synergy/synergy_widget.h"
#include "tests/auto_battler/battle_fixture.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"
#include "engine/input/picking.h"
#include "scenes/auto_battler/unit_figure.h"

namespace battle_testing {
namespace {

using Ormund::ChessBoardTile;

// Adds purchases and unfinished drags to the fixture. pressAndMove leaves the pointer down, so a
// test must release before it presses again.
class DragAndPanelsTest : public BattleSceneTest {
 protected:
  // Puts `name` in the first shop slot and buys it onto the bench.
  engine::Ref<engine::GameObject> buy(const std::string& name) {
    // A name that no kind has leaves the slot as it was, and the purchase below would then try
    // whatever it held.
    for (const auto& kind : Ormund::PawnDatabase::Instance()->Pawns())
      if (kind->name == name) ui().ShopSlots().front()->Setup(kind);
    // Added on each call, so a test that compares gold has to read it after its last purchase.
    gold().GainGold(10);
    ui().ShopSlots().front()->OnPurchase();
    frames(1);
    // Takes the newest unit to be last in the roster. When the purchase completes a trio, this is
    // whatever stands last after the combination.
    return armies().PlayerTotalRoster().back();
  }
  ChessBoardTile& benchTile(std::size_t i) { return *bench().BenchSlotScripts().at(i); }
  ChessBoardTile& playerTile(std::size_t id) { return *board().ChessBoardTiles().at(id); }
  // Looks the tile up at each call, so it follows a unit that has moved. The unit must be standing
  // on a tile, as the pointer is not checked.
  ChessBoardTile& tileOf(const engine::Ref<engine::GameObject>& unit) {
    return *unit->getComponent<Ormund::Movement>()->CurrentTile();
  }
  // Presses on a tile and moves the finger by `offset` without letting go.
  void pressAndMove(ChessBoardTile& tile, glm::vec2 offset) {
    movePointer(screenOf(tile));
    frames(1);
    press();
    frames(1);
    // The whole offset is made in one move measured from the press point, so the distance the drag
    // rule sees is the offset itself.
    movePointer(screenOf(tile) + offset);
    frames(1);
  }
  // The panel must be open as well as set to this unit; a closed panel that still remembers the
  // unit does not count.
  bool statsShow(const engine::Ref<engine::GameObject>& unit) {
    return ui().StatsPanel().isActive && Ormund::StatsPanel::Instance()->ShownPawn() == unit;
  }
  Ormund::SynergyWidget& widget(const std::string& synergy) {
    for (const auto& object : Ormund::SynergyManager::Instance()->synergies)
      if (object.synergy->name == synergy) return *object.widgetScript;
    // The result is a reference and cannot be null, so an unknown name ends the test with that
    // name in the message.
    throw std::runtime_error("no synergy " + synergy);
  }
  static int lit(const std::vector<engine::Ref<engine::Image>>& parts) {
    int count = 0;
    // Only full opacity counts as lit: alphas of 1, 1 and 0.3 give 2.
    for (const auto& part : parts) count += part->color.a == 1.0f ? 1 : 0;
    return count;
  }
};

TEST_F(DragAndPanelsTest, APressBecomesAPickUpFromEightPixelsOfMovement) {
  struct Case {
    glm::vec2 offset;
    bool picked;
  };
  // The square of the distance is compared with 50: 7 px is 49, 5 by 5 is exactly 50.
  const auto unit = buy("Grunt");
  // 4 by -5 gives 16 + 25 = 41, still a tap, while 8 px gives 64. Since exactly 50 picks up, the
  // limit itself belongs to the drag. The negative offsets show that direction does not matter.
  for (Case c : {Case{{7.0f, 0.0f}, false}, Case{{0.0f, -7.0f}, false}, Case{{8.0f, 0.0f}, true},
                 Case{{5.0f, 5.0f}, true}, Case{{4.0f, -5.0f}, false}}) {
    SCOPED_TRACE(testing::Message() << "moved " << c.offset.x << ", " << c.offset.y);
    pressAndMove(tileOf(unit), c.offset);
    EXPECT_EQ(drag().PawnBeingDragged() == unit, c.picked);
    release();
    frames(2);
    // Not picked up, the release shows the unit's stats instead.
    EXPECT_EQ(statsShow(unit), !c.picked);
    EXPECT_FALSE(drag().IsDraggingPawn());
    drag().CloseStatsWindow();  // a second tap on the unit would close it
  }
}

// Lifted just above the board, the unit keeps its size and the aimed tile stays in view.
TEST_F(DragAndPanelsTest, ADraggedUnitTravelsJustAboveTheBoard) {
  const auto unit = buy("Grunt");
  // Taken before the press, while the unit still rests on its tile, as the height the lift is
  // measured from.
  const float floor = tileOf(unit).transform().position().y;
  pressAndMove(tileOf(unit), {20.0f, 0.0f});
  ASSERT_EQ(drag().PawnBeingDragged(), unit);
  movePointer(screenOf(playerTile(12)));
  // Gives the unit time to catch up with the pointer before its place is measured.
  frames(30);
  const glm::vec3 at = unit->transform().position();
  EXPECT_NEAR(at.y, floor + Ormund::PawnDragManager::DragLift, 0.05f);
  const glm::vec3 aimed = playerTile(12).transform().position();
  // Compares x and z only, because the height has been checked on its own and would add the lift
  // to the distance.
  EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(aimed.x, aimed.z)), 0.0f, 2.5f);
  release();
  frames(2);
}

TEST_F(DragAndPanelsTest, TheStatsCloseOnATapOnEmptySpaceOrOnTheSameUnit) {
  const auto unit = buy("Grunt");
  const glm::vec2 emptyTile = screenOf(playerTile(20));
  struct Case {
    const char* tap;
    bool staysOpen;
  };
  for (Case c : {Case{"the same unit", false}, Case{"an empty tile", false}, Case{"the stats panel", true}}) {
    SCOPED_TRACE(c.tap);
    // A tap on the unit toggles its panel, so each pass has to begin with the panel closed; the
    // close at the end of the loop sees to that.
    clickAt(screenOf(tileOf(unit)));
    frames(1);
    ASSERT_TRUE(statsShow(unit));
    // A std::string makes the comparisons below go by characters; two `const char*` would be
    // compared by address.
    const std::string tap = c.tap;
    glm::vec2 at = tap == "the same unit" ? screenOf(tileOf(unit))
                   : tap == "an empty tile" ? emptyTile
                                            : static_cast<engine::RectTransform&>(*ui().StatsPanel().menuTransform).screenCenter();
    clickAt(at);
    frames(1);
    EXPECT_EQ(ui().StatsPanel().isActive, c.staysOpen);
    drag().CloseStatsWindow();
  }
}

TEST_F(DragAndPanelsTest, InCombatOnlyBenchUnitsArePickedUp) {
  // The squire is fielded before the round starts, since combat would refuse that drag. The grunt
  // is bought afterwards and stays on the bench.
  const auto fielded = buy("Squire");
  dragScreen(screenOf(tileOf(fielded)), screenOf(playerTile(27)));
  const auto benched = buy("Grunt");
  game().BeginRound();
  frames(1);
  ASSERT_TRUE(game().InCombat());

  // 40 px squared is 1600, far past the pick-up limit of 50, so it is combat alone that keeps the
  // unit down. The refused drag then ends as a tap and opens the stats.
  pressAndMove(tileOf(fielded), {40.0f, 0.0f});
  EXPECT_FALSE(drag().IsDraggingPawn());
  release();
  frames(2);
  EXPECT_TRUE(statsShow(fielded));

  pressAndMove(tileOf(benched), {40.0f, 0.0f});
  EXPECT_EQ(drag().PawnBeingDragged(), benched);
  // The panel was left open by the fielded unit above, so this shows that a pick-up closes it.
  EXPECT_FALSE(ui().StatsPanel().isActive);
  release();
  frames(2);
}

// A finger that lifts and taps again in the very next frame starts a new touch.
TEST_F(DragAndPanelsTest, ATapRightAfterADropShowsTheUnitsStats) {
  const auto unit = buy("Squire");
  dragScreen(screenOf(tileOf(unit)), screenOf(playerTile(27)));
  ASSERT_EQ(&tileOf(unit), &playerTile(27));
  // The pointer is not moved: it still rests on tile 27, where the drag ended and the unit now
  // stands.
  press();
  frames(1);
  release();
  frames(1);
  EXPECT_TRUE(statsShow(unit));
  EXPECT_EQ(&tileOf(unit), &playerTile(27));
}

// A unit can go in two ways, by sale or by being combined into a better one. The sale comes first
// and leaves no squire behind, so the second pass counts its three copies from zero.
TEST_F(DragAndPanelsTest, TheStatsPanelClosesWithinATenthOfASecondOnceItsUnitIsGone) {
  for (bool sold : {true, false}) {
    SCOPED_TRACE(sold ? "sold" : "combined");
    const auto unit = buy("Squire");
    clickAt(screenOf(tileOf(unit)));
    ASSERT_TRUE(statsShow(unit));
    if (sold) {
      dragScreen(screenOf(tileOf(unit)), trashPoint());
    } else {
      buy("Squire");
      buy("Squire");
    }
    seconds(0.1);
    // The reference turns false once its object is destroyed, which is how the test sees that the
    // unit itself is gone and not merely moved.
    EXPECT_FALSE(unit);
    EXPECT_FALSE(ui().StatsPanel().isActive);
    EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
  }
}

TEST_F(DragAndPanelsTest, AHiddenWidgetLeavesTheScreenAndThePointer) {
  // Buying and selling a grunt first brings the Orc and Warrior widgets in and sends them out
  // again, so the check below covers widgets that have been on show.
  buy("Grunt");
  dragScreen(screenOf(benchTile(0)), trashPoint());
  buy("Squire");
  frames(1);
  for (const char* shown : {"Human", "Knight"}) {
    glm::vec2 at;
    // The point is written through `at`, which holds nothing usable if the call fails, hence the
    // assertion before it is picked.
    ASSERT_TRUE(engine::Picking::aimPoint(widget(shown).gameObject(), at));
    EXPECT_EQ(engine::Picking::pick(at).object, &widget(shown).gameObject()) << shown;
  }
  for (const char* hidden : {"Orc", "Warrior"}) {
    glm::vec2 min, max;
    dynamic_cast<engine::RectTransform&>(widget(hidden).transform()).screenRect(min, max);
    // A right edge below zero puts the whole widget off the left side: -300 to -20 passes, -50 to
    // 10 does not.
    EXPECT_LT(max.x, 0.0f) << hidden;
  }
}

TEST_F(DragAndPanelsTest, ACopySwappedOffTheBoardCompletesTheBenchTrio) {
  const auto onBoard = buy("Grunt");
  dragScreen(screenOf(tileOf(onBoard)), screenOf(playerTile(27)));
  buy("Grunt");
  buy("Squire");
  buy("Grunt");  // bench: grunt, squire, grunt
  // Three grunts and a squire: still four units, so copies split between board and bench have not
  // combined.
  ASSERT_EQ(armies().PlayerTotalRoster().size(), 4u);
  // The squire takes the board copy's place; the board copy joins the two on the bench.
  dragScreen(screenOf(benchTile(1)), screenOf(playerTile(27)));
  // Three grunts become one, so the four units are now 4 - 3 + 1 = 2: the squire and a two-star
  // grunt.
  EXPECT_EQ(armies().PlayerTotalRoster().size(), 2u);
  int twoStars = 0;
  for (const auto& unit : armies().PlayerTotalRoster())
    twoStars += unit->getComponent<Ormund::Pawn>()->Stats()->starRating == Ormund::PawnStats::StarRating::Two;
  EXPECT_EQ(twoStars, 1);
}

// The sell panel says what the dragged unit sells for, and the unit, under the
// pointer, shows through the panel instead of vanishing behind it.
TEST_F(DragAndPanelsTest, TheSellPanelShowsThePriceAndTheUnitOverIt) {
  const auto knight = buy("Crossbow Knight");
  // Read before the sale, because the unit is not there to ask afterwards.
  const int worth = knight->getComponent<Ormund::Status>()->GoldWorth();
  auto& panel = *ui().TrashPanel().menuTransform->gameObject().getComponent<engine::Image>();
  const std::string label = "Trash Panel/Sell Label";
  pressAndMove(tileOf(knight), {0.0f, -40.0f});
  // The finger stays down at the end, unlike in dragScreen, so the panel can be examined while the
  // unit hovers over it.
  for (int i = 1; i <= 10; ++i) {
    movePointer(glm::mix(screenOf(benchTile(0)), trashPoint(), float(i) / 10.0f));
    frames(1);
  }
  seconds(0.5);
  ASSERT_TRUE(drag().HoveredOnTrash());
  EXPECT_EQ(text("Canvas/" + label), "Drop here\nto sell\nfor " + std::to_string(worth) + " gold");
  glm::vec2 min, max;
  static_cast<engine::RectTransform&>(panel.transform()).screenRect(min, max);
  const glm::vec2 unitAt(engine::Camera::main()->worldToScreenPoint(knight->transform().position()));
  // Both axes must lie strictly inside the panel, otherwise the opacity check below would say
  // nothing about this unit.
  EXPECT_TRUE(glm::all(glm::greaterThan(unitAt, min)) && glm::all(glm::lessThan(unitAt, max)));
  EXPECT_LE(panel.color.a, 0.5f) << "the unit under the panel shows through it";
  // The local name hides the fixture's gold(), which is why the calls here go through `this`.
  const int gold = this->gold().CurrentGold();
  release();
  frames(2);
  EXPECT_EQ(this->gold().CurrentGold(), gold + worth);
  EXPECT_EQ(text("Canvas/" + label), "Drop here\nto sell");
}

TEST_F(DragAndPanelsTest, ARoundStartedMidDragClosesTheTrashPanel) {
  const auto grunt = buy("Grunt");
  pressAndMove(tileOf(grunt), {0.0f, -40.0f});
  frames(1);
  // Without these two checks, a panel that had never opened would pass the test.
  ASSERT_TRUE(drag().IsDraggingPawn());
  ASSERT_TRUE(ui().TrashPanel().isActive);
  game().BeginRound();
  frames(1);
  EXPECT_FALSE(ui().TrashPanel().isActive);
  release();
  frames(1);
}

TEST_F(DragAndPanelsTest, WidgetBubblesLightAsUnitsAreBoughtFieldedAndSold) {
  Ormund::SynergyWidget& orc = widget("Orc");
  // A widget is shown by being parented to the synergy panel, so the parent tells whether it is on
  // view. The same widget object is followed through the whole test.
  EXPECT_NE(orc.transform().parent(), &*ui().SynergyPanel().menuTransform);

  const auto grunt = buy("Grunt");
  EXPECT_EQ(orc.transform().parent(), &*ui().SynergyPanel().menuTransform);
  // Outlines count the different kinds owned, centers those on the board: a benched grunt gives 1
  // and 0, a fielded one 1 and 1.
  EXPECT_EQ(lit(orc.Outlines()), 1);
  EXPECT_EQ(lit(orc.Centers()), 0);

  dragScreen(screenOf(tileOf(grunt)), screenOf(playerTile(27)));
  EXPECT_EQ(lit(orc.Outlines()), 1);
  EXPECT_EQ(lit(orc.Centers()), 1);
  EXPECT_EQ(lit(widget("Warrior").Centers()), 1);

  // A second copy of the same kind is not a new name.
  buy("Grunt");
  EXPECT_EQ(lit(orc.Outlines()), 1);

  // Both copies have to go, since the one left on the bench would keep the outline lit.
  dragScreen(screenOf(playerTile(27)), trashPoint());
  dragScreen(screenOf(benchTile(0)), trashPoint());
  EXPECT_EQ(lit(orc.Outlines()), 0);
  EXPECT_EQ(lit(orc.Centers()), 0);
  EXPECT_NE(orc.transform().parent(), &*ui().SynergyPanel().menuTransform);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace battle_testing

namespace battle_testing {
namespace {

// The ring lights for the unit pointed at, dragged or shown, and goes out after.
TEST_F(DragAndPanelsTest, TheUnitPointedAtDraggedOrShownLightsItsBaseRing) {
  const auto unit = buy("Grunt");
  // Hides the fixture's lit() inside this test and asks the figure anew at each call.
  const auto lit = [&unit] { return unit->getComponent<Ormund::battle_scene::UnitFigure>()->highlighted(); };
  const glm::vec2 away = screenOf(playerTile(20));
  movePointer(screenOf(tileOf(unit)));
  frames(2);
  EXPECT_TRUE(lit()) << "pointed at";
  movePointer(away);
  frames(2);
  EXPECT_FALSE(lit()) << "pointer gone";
  clickAt(screenOf(tileOf(unit)));
  // The pointer has to leave the unit first, or pointing alone would light the ring and the stats
  // panel would prove nothing.
  movePointer(away);
  frames(2);
  ASSERT_TRUE(statsShow(unit));
  EXPECT_TRUE(lit()) << "in the stats panel";
  drag().CloseStatsWindow();
  frames(2);
  EXPECT_FALSE(lit()) << "stats closed";
  pressAndMove(tileOf(unit), {0.0f, -120.0f});
  frames(2);
  ASSERT_TRUE(drag().IsDraggingPawn());
  EXPECT_TRUE(lit()) << "dragged";
}

}  // namespace
}  // namespace battle_testing
