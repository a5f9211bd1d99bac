// A simple bot plays many rounds through the real scene and the pointer, and
// the bookkeeping is checked after every step.
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "auto_battler/synergy/synergy_manager.h"
#include "auto_battler/synergy/synergy_widget.h"
#include "tests/auto_battler/battle_fixture.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"

namespace battle_testing {
namespace {

using Ormund::ChessBoardTile;
using Category = ChessBoardTile::TileCategory;

class BotTest : public BattleSceneTest {
 protected:
  // Board tiles come first, then bench slots. The pointers are borrowed from the two managers, so
  // the list is built afresh for each use.
  std::vector<ChessBoardTile*> allTiles() {
    std::vector<ChessBoardTile*> tiles;
    for (const auto& t : board().ChessBoardTiles()) tiles.push_back(t.get());
    for (const auto& t : bench().BenchSlotScripts()) tiles.push_back(t.get());
    return tiles;
  }

  // Origins and classes go into one set of names, because the synergy list is also looked up by
  // name without telling the two apart.
  std::set<std::string> synergyNames(const engine::Ref<engine::GameObject>& unit) {
    std::set<std::string> names;
    const auto& stats = unit->getComponent<Ormund::Pawn>()->Stats();
    for (auto o : stats->origins) names.insert(Ormund::ToString(o));
    for (auto c : stats->classes) names.insert(Ormund::ToString(c));
    return names;
  }

  // Compares what the tiles, the units, the rosters and the synergy widgets each say about the
  // same state. A failed ASSERT here leaves only this helper, so the bot goes on playing; the step
  // name in the trace tells which action broke the rule.
  void checkInvariants(const std::string& step) {
    SCOPED_TRACE(step);
    for (ChessBoardTile* tile : allTiles()) {
      if (!tile->HasActivePawn()) continue;
      // First direction: the unit on a tile must name that same tile as its own. This finds a unit
      // that moved on without clearing the tile it left.
      auto* movement = tile->ActivePawn()->getComponent<Ormund::Movement>();
      ASSERT_TRUE(movement->CurrentTile());
      EXPECT_EQ(movement->CurrentTile().get(), tile) << tile->gameObject().name();
    }
    // A dead unit has left its tile; it goes home when the round ends.
    for (const auto& unit : armies().PlayerTotalRoster()) {
      ASSERT_TRUE(unit);
      if (unit->getComponent<Ormund::Status>()->IsDead()) continue;
      const auto& tile = unit->getComponent<Ormund::Movement>()->CurrentTile();
      ASSERT_TRUE(tile);
      // Second direction: the tile a living unit names must hold that unit. Together with the
      // first loop this rules out two units claiming one tile.
      EXPECT_EQ(tile->ActivePawn(), unit) << unit->name();
    }
    EXPECT_GE(gold().CurrentGold(), 0);

    // Sets of unit names, since a synergy counts different kinds and not copies: two units named
    // Grunt add one entry to each of their synergies.
    std::map<std::string, std::set<std::string>> owned, fielded;
    for (const auto& unit : armies().PlayerTotalRoster())
      for (const auto& synergy : synergyNames(unit)) owned[synergy].insert(unit->getComponent<Ormund::Pawn>()->Stats()->name);
    // The active list is matched with the player tiles only between rounds. In combat a dead unit
    // has left its tile, so the tiles no longer tell who was fielded.
    if (!game().InCombat()) {
      std::set<engine::GameObject*> onPlayerTiles, active;
      for (const auto& tile : board().ChessBoardTiles())
        if (tile->TileType() == Category::Player && tile->HasActivePawn()) {
          onPlayerTiles.insert(tile->ActivePawn().get());
          for (const auto& synergy : synergyNames(tile->ActivePawn()))
            fielded[synergy].insert(tile->ActivePawn()->getComponent<Ormund::Pawn>()->Stats()->name);
        }
      for (const auto& unit : armies().ActivePlayerPawns()) active.insert(unit.get());
      EXPECT_EQ(active, onPlayerTiles);
      // The sizes are compared as well because a set hides repeats: a list holding one unit twice
      // would still equal a set with that unit once.
      EXPECT_EQ(armies().ActivePlayerPawns().size(), onPlayerTiles.size());
    }
    for (const auto& object : Ormund::SynergyManager::Instance()->synergies) {
      const std::string& name = object.synergy->name;
      // Looking up a synergy that nobody has creates an empty set, so the expected count becomes 0
      // and unused synergies are checked too.
      EXPECT_EQ(object.uniqueTotalPawns, static_cast<int>(owned[name].size())) << name;
      // The widget's outlines follow the owned kinds and its centers the fielded ones. Both are
      // compared with the manager's own counts, in combat as well.
      EXPECT_EQ(object.widgetScript->CurrentOutlineIteration(), object.uniqueTotalPawns) << name;
      EXPECT_EQ(object.widgetScript->CurrentCenterIteration(), object.uniqueActivePawns) << name;
      if (!game().InCombat()) {
        EXPECT_EQ(object.uniqueActivePawns, static_cast<int>(fielded[name].size())) << name;
      }
    }
    // The message is built only when the check fails, so front() is never called on an empty list.
    ASSERT_EQ(log_.count(engine::LogLevel::Error), 0) << log_.messages(engine::LogLevel::Error).front();
  }

  // Picks evenly among the tiles of one category that are occupied, or free, as asked. The result
  // is null when none fits, and callers skip their action then.
  ChessBoardTile* pick(std::mt19937& rng, Category category, bool occupied) {
    std::vector<ChessBoardTile*> found;
    for (ChessBoardTile* tile : allTiles())
      if (tile->TileType() == category && tile->HasActivePawn() == occupied) found.push_back(tile);
    // Must come before the draw: with no tiles, size() - 1 would wrap round to a huge upper bound.
    if (found.empty()) return nullptr;
    return found[std::uniform_int_distribution<std::size_t>(0, found.size() - 1)(rng)];
  }
};

// The fixed seed repeats the same choices on each run with the same standard library. Each round
// makes six random actions, then fights until combat ends.
TEST_F(BotTest, ManyRoundsKeepEveryRosterConsistent) {
  std::mt19937 rng(7);
  // Both counters guard against an empty success: if no purchase ever combined units or no swap
  // was tried on a full board, the final checks fail.
  int combinations = 0;
  int fullBoardSwaps = 0;
  for (int round = 0; round < 14; ++round) {
    for (int action = 0; action < 6; ++action) {
      // Six equally likely values: buying and placing own two each, selling and rerolling one
      // each.
      switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
        case 0:
        case 1: {  // buy the cheapest offer
          const auto& slots = ui().ShopSlots();
          // An empty slot counts as costing 99, so it loses to any cheaper offer. Among equal
          // prices the first slot wins.
          auto best = std::min_element(slots.begin(), slots.end(), [](const auto& a, const auto& b) {
            return (a->Pawn() ? a->GoldCost() : 99) < (b->Pawn() ? b->GoldCost() : 99);
          });
          const std::size_t before = armies().PlayerTotalRoster().size();
          (*best)->OnPurchase();
          frames(1);
          // A plain purchase lengthens the roster and a refused one leaves it alone, so a shorter
          // one means a combination: two copies before, one upgraded unit after.
          if (armies().PlayerTotalRoster().size() < before) ++combinations;
          checkInvariants("buy");
          break;
        }
        case 2:
        case 3: {  // place a bench unit on the board; on a full board (and now and then) swap it with one there
          // Read before the drag, because the drop itself can change the number of active units.
          const bool full = static_cast<int>(armies().ActivePlayerPawns().size()) >= armies().MaxArmySize();
          ChessBoardTile* from = pick(rng, Category::Bench, true);
          // On a full board the target is always an occupied tile. Otherwise one draw in four asks
          // for an occupied tile and the rest for a free one.
          ChessBoardTile* to = pick(rng, Category::Player, full || rng() % 4 == 0);
          if (from && to) dragScreen(screenOf(*from), screenOf(*to));
          // Adds 1 for each drag tried on a full board, whether or not the units changed places.
          fullBoardSwaps += full && from && to;
          checkInvariants(full ? "swap on a full board" : "place");
          break;
        }
        case 4: {  // sell from the bench or the board
          ChessBoardTile* from = pick(rng, rng() % 2 ? Category::Bench : Category::Player, true);
          if (from) dragScreen(screenOf(*from), trashPoint());
          checkInvariants("sell");
          break;
        }
        case 5:
          game().RerollShopSlots();
          checkInvariants("reroll");
          break;
      }
    }
    if (gold().CurrentGold() >= 9) game().PurchaseExperience();
    const int roundBefore = game().CurrentRound();
    game().BeginRound();
    ASSERT_TRUE(game().InCombat());
    // At most 120 half-second steps, a minute of game time, with the invariants checked in the
    // middle of the fight after each.
    for (int s = 0; s < 120 && game().InCombat(); ++s) {
      seconds(0.5);
      checkInvariants("combat");
    }
    // Stops the test here, since the next actions and the next BeginRound expect combat to be
    // over.
    ASSERT_FALSE(game().InCombat()) << "round " << roundBefore << " never ended";
    EXPECT_EQ(game().CurrentRound(), roundBefore + 1);
    checkInvariants("after round");
  }
  EXPECT_GT(experience().CurrentLevel(), 3);
  EXPECT_GT(combinations, 0);
  EXPECT_GT(fullBoardSwaps, 0);
}

}  // namespace
}  // namespace battle_testing
