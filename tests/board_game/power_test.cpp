/*
 * Checks what a change of power does, first on a bare LifeAttributes and then in the loaded main
 * scene. The amount given to SetHp is subtracted, so a negative amount is a gain. Listeners that
 * each append one letter turn the firing order into a string that can be compared. The scene test
 * writes Hp directly to probe the tier limits, and goes through SetHp where the change events have
 * to run.
 */
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {

using namespace Ormund;

// Records the order in which a LifeAttributes announces a change.
class EventLog : public engine::Component {
  ENGINE_COMPONENT(EventLog)
 public:
  std::string order;
  void died() { order += "D"; }
  void injured() { order += "I"; }
  void full() { order += "F"; }
  void gained() { order += "G"; }
  void changed() { order += "C"; }
};

class PowerEventsTest : public testing_support::HeadlessTest {};

TEST_F(PowerEventsTest, EveryChangeFiresItsEventsInOrder) {
  struct Case {
    int hp, maxHp, amount, after;
    const char* order;
  };
  const Case cases[] = {
      {0, 100, -5, 5, "GC"},     // a gain
      {0, 100, 0, 0, "DC"},      // no change, but still at 0
      {25, 100, 30, -5, "IDC"},  // a loss below 0
      {7, 10, -3, 10, "GFC"},    // reaching the mark
      {-4, 10, 2, -6, "IDC"},    // already below 0
  };
  for (const Case& c : cases) {
    engine::GameObject& holder = eng().world().createObject("Holder");
    auto& life = holder.addComponent<LifeAttributes>();
    auto& record = holder.addComponent<EventLog>();
    life.Hp = c.hp;
    life.MaxHp = c.maxHp;
    life.DiedEvent.addPersistentListener(record, &EventLog::died);
    life.InjuriedEvent.addPersistentListener(record, &EventLog::injured);
    life.FullBloodEvent.addPersistentListener(record, &EventLog::full);
    life.IncreaseBloodEvent.addPersistentListener(record, &EventLog::gained);
    life.ChangeBloodEvent.addPersistentListener(record, &EventLog::changed);
    // 25 less 30 gives -5, with no floor at 0. 7 less -3 gives 10, which equals MaxHp, so the full
    // event fires between the gain and the change event.
    life.SetHp(c.amount);
    EXPECT_EQ(life.Hp, c.after) << c.amount;
    EXPECT_EQ(record.order, c.order) << c.amount;
    eng().world().destroyImmediate(holder);
  }
}

TEST_F(MainSceneTest, TiersVictoryAndThePowerNumber) {
  loadMain();
  PlayerAttributes& player = *PlayerAttributes::PA;
  const auto& tiers = player.AllLevel_Info;
  ASSERT_GE(tiers.size(), 2u);
  player.Hp = tiers[0].Uplimit - 1;
  EXPECT_EQ(player.Level(), tiers[0].Name);
  player.Hp = tiers[0].Uplimit;
  EXPECT_EQ(player.Level(), tiers[1].Name) << "reaching an Uplimit names the next tier";
  // Past the last Uplimit there is no next tier, so the last name holds.
  player.Hp = tiers.back().Uplimit + 1000;
  EXPECT_EQ(player.Level(), tiers.back().Name);

  // 0 less -3300 is 3300, which does not win yet; the next point makes 3301 and does.
  player.Hp = 0;
  player.SetHp(-3300);
  EXPECT_FALSE(game().IsWin) << "3300 is not more than the goal";
  EXPECT_EQ(player.Level_Text->text, player.Level()) << "the change event refreshes the tier";
  player.SetHp(-1);
  EXPECT_TRUE(game().IsWin);

  player.Hp = 0;
  player.SetHp(20);
  display().SetUIShow_Text();
  EXPECT_EQ(display().UIShow_Text->text, "-20");
}

}  // namespace board_tests
