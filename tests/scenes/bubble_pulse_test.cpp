/*
 * Checks that a pulse, interrupted or not, leaves the object's scale at kRest. Each test starts a
 * pulse, steps eight frames into it and then disturbs it.
 */
#include "engine/core/world.h"
#include "scenes/auto_battler/bubble_pulse.h"
#include "tests/support/headless.h"

namespace Ormund {
namespace {

using battle_scene::BubblePulse;

class BubblePulseTest : public testing_support::HeadlessTest {
 protected:
  BubblePulseTest() : bubble(eng().world().createObject("Bubble")), pulse(bubble.addComponent<BubblePulse>()) {
    bubble.transform().setLocalScale(kRest);
    frames(1);
  }
  static constexpr glm::vec3 kRest{1.0f, 2.0f, 1.0f};
  // Declared before pulse, which is built from it.
  engine::GameObject& bubble;
  BubblePulse& pulse;
};

// Pulsed again while swollen, it must still settle at its own size, not the swollen one.
TEST_F(BubblePulseTest, EndsAtItsOwnSizeEvenWhenPulsedAgainMidSwell) {
  pulse.pulse();
  frames(8);
  EXPECT_GT(bubble.transform().localScale().y, kRest.y);
  pulse.pulse();
  seconds(BubblePulse::kSeconds + 0.1);
  EXPECT_EQ(bubble.transform().localScale(), kRest);
  EXPECT_FALSE(pulse.pulsing());
  EXPECT_FALSE(pulse.enabled());
}

TEST_F(BubblePulseTest, HiddenMidPulseComesBackAtItsOwnSize) {
  pulse.pulse();
  frames(8);
  bubble.setActive(false);
  // Checked with no frame in between: hiding has to restore the size at once.
  EXPECT_EQ(bubble.transform().localScale(), kRest);
  bubble.setActive(true);
  // Half a second of frames would show a pulse that carried on.
  frames(30);
  EXPECT_EQ(bubble.transform().localScale(), kRest);
}

}  // namespace
}  // namespace Ormund
