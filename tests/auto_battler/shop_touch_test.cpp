// A finger on a shop card reads the unit before it buys: the press tells what
// the unit is, and only a quick lift over the card buys it. A mouse click buys
// as it always has.
#include "tests/auto_battler/battle_fixture.h"

namespace battle_testing {
namespace {

TEST_F(BattleSceneTest, AFingerBuysAShopCardOnAQuickLiftAndAHoldOnlyReadsIt) {
  struct Case {
    const char* what;
    bool touch;
    double hold;
    bool slideOff;
    bool buys;
  };
  const Case cases[] = {
      {"a mouse click", false, 0.0, false, true},
      {"a quick tap", true, 0.0, false, true},
      {"a press and hold", true, 1.0, false, false},
      {"a tap that slides off", true, 0.0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ormund::ShopSlot& slot = *ui().ShopSlots().at(1);
    const Ormund::PawnStatsPtr offer = slot.Pawn();
    ASSERT_TRUE(offer);
    const std::size_t owned = armies().PlayerTotalRoster().size();
    gold().GainGold(10);
    pointer_.primaryIsTouch = c.touch;
    const glm::vec2 at = static_cast<engine::RectTransform&>(slot.transform()).screenCenter();
    movePointer(at);
    press();
    frames(1);
    EXPECT_TRUE(ui().TooltipPanelDesktop().isActive);
    EXPECT_EQ(ui().TooltipName()->text, offer->name);
    if (c.hold > 0.0) seconds(c.hold);
    movePointer(c.slideOff ? at + glm::vec2(0.0f, -400.0f) : at);
    frames(1);
    release();
    frames(1);
    EXPECT_EQ(armies().PlayerTotalRoster().size(), owned + (c.buys ? 1u : 0u));
    EXPECT_EQ(slot.Pawn() == nullptr, c.buys);
    // A card bought under the pointer has nothing left to tell.
    EXPECT_EQ(ui().TooltipPanelDesktop().isActive, !c.buys && !c.slideOff);
    slot.Setup(offer);
    movePointer({0.0f, 0.0f});
    frames(1);
  }
}

}  // namespace
}  // namespace battle_testing
