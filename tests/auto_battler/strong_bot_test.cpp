// The strong bot measures the rosters and the Ladder: what it means to do
// has to happen in the scene as it is now, with the camera easing to each
// new framing between rounds.
#include <algorithm>

#include "bots/battle_bot.h"
#include "tests/auto_battler/battle_fixture.h"

namespace battle_testing {
namespace {

TEST_F(BattleSceneTest, TheStrongBotFieldsAsManyUnitsAsItMayAfterEveryRound) {
  BattleBot bot(eng());
  for (int round = 1; round <= 8; ++round) {
    SCOPED_TRACE(round);
    bot.prepare();
    const int owned = static_cast<int>(armies().PlayerTotalRoster().size());
    EXPECT_EQ(bot.boardUnits(), std::min(armies().MaxArmySize(), owned));
    bool won = false;
    ASSERT_TRUE(bot.fight(90.0, won));
  }
}

}  // namespace
}  // namespace battle_testing
