// Floating numbers come from a fixed set, go back to it when they have faded,
// reuse the oldest when all are showing, and stay hidden while switched off.
#include "services/effects/floating_numbers.h"

#include "engine/core/world.h"
#include "engine/platform/prefs.h"
#include "engine/render/visuals.h"
#include "services/settings/game_settings.h"
#include "tests/support/headless.h"

namespace Ormund {
namespace {

class FloatingNumbersTest : public testing_support::HeadlessTest {
 protected:
  FloatingNumbersTest() {
    engine::Prefs::open("");
    services::GameSettings::reload();
    engine::World& w = eng().world();
    // The component's fields are filled in before endBuild and the first frame, so the set is made
    // from the test's prefab and capacity and not from the field defaults.
    w.beginBuild();
    engine::GameObject& number = w.createTemplate("Number");
    number.addComponent<engine::TextMesh>();
    engine::GameObject& holder = w.createObject("Numbers");
    numbers = &holder.addComponent<FloatingNumbers>();
    numbers->channel = "test";
    numbers->prefab = number;
    numbers->capacity = 3;
    numbers->seconds = 0.5f;
    w.endBuild();
    frames(1);
  }
  // GameSettings is static and outlives the test, so default settings are applied here; otherwise
  // the switch turned off in one test would still be off in the next.
  ~FloatingNumbersTest() override { services::GameSettings::apply({}); }

  std::string textOf(int child) {
    return numbers->transform().child(child)->gameObject().getComponent<engine::TextMesh>()->text;
  }
  glm::vec3 placeOf(int child) { return numbers->transform().child(child)->position(); }

  FloatingNumbers* numbers = nullptr;
};

TEST_F(FloatingNumbersTest, ShowFadeAndReturnToTheSet) {
  ASSERT_EQ(FloatingNumbers::Find("test"), numbers);
  EXPECT_EQ(FloatingNumbers::Find("elsewhere"), nullptr);
  numbers->ShowChange({0, 0, 0}, 5);
  numbers->ShowChange({0, 0, 0}, -12);
  numbers->ShowChange({0, 0, 0}, 0);  // no change, no number
  EXPECT_EQ(numbers->Showing(), 2);
  EXPECT_EQ(textOf(0), "+5");
  EXPECT_EQ(textOf(1), "-12");
  seconds(0.6);
  EXPECT_EQ(numbers->Showing(), 0) << "faded numbers go back to the set";
}

// A dialog that pauses the game puts numbers away; they finish once play goes on.
TEST_F(FloatingNumbersTest, APauseHidesNumbersUntilPlayGoesOn) {
  numbers->ShowChange({0, 0, 0}, -5);
  engine::GameObject& shown = numbers->transform().child(0)->gameObject();
  seconds(0.2);
  eng().setPaused(true);
  frames(1);
  EXPECT_FALSE(shown.activeSelf());
  seconds(2.0);
  eng().setPaused(false);
  frames(1);
  EXPECT_TRUE(shown.activeSelf()) << "the pause took none of its time";
  seconds(0.4);
  EXPECT_FALSE(shown.activeSelf());
  EXPECT_EQ(numbers->Showing(), 0);
}

TEST_F(FloatingNumbersTest, AFullSetReusesTheOldest) {
  // Changes 1, 2 and 3 fill children 0, 1 and 2. The fourth finds none free and takes over child
  // 0, the oldest, while child 1 keeps its text.
  for (int i = 1; i <= 4; ++i) numbers->ShowChange({0, 0, 0}, i);
  EXPECT_EQ(numbers->Showing(), 3);
  EXPECT_EQ(textOf(0), "+4");
  EXPECT_EQ(textOf(1), "+2");
}

// Blows landing together fan out instead of printing over each other; once a
// number has risen clear, the next starts where it was asked to.
TEST_F(FloatingNumbersTest, NumbersShownTogetherKeepClearOfEachOther) {
  numbers->spacing = {1.0f, 0.5f};
  numbers->rise = 2.0f;
  numbers->ShowChange({0, 0, 0}, 5);
  numbers->ShowChange({0, 0, 0}, 6);
  numbers->ShowChange({4, 0, 0}, 7);
  EXPECT_EQ(placeOf(0), glm::vec3(0, 0, 0));
  EXPECT_EQ(placeOf(1), glm::vec3(1, 0, 0));
  EXPECT_EQ(placeOf(2), glm::vec3(4, 0, 0)) << "a number far from the others keeps its place";
  seconds(0.3);
  numbers->ShowChange({0, 0, 0}, 8);  // the oldest, reused, moves away from the others
  EXPECT_EQ(placeOf(0), glm::vec3(0, 0, 0));
}

// A dozen blows on two units in quick succession show one running total a
// unit, and the totals are the blows' sum; once a total has risen a while, the
// next blow starts a number of its own.
TEST_F(FloatingNumbersTest, QuickAmountsOnOneOwnerAddUpInOneNumber) {
  numbers->seconds = 1.0f;
  numbers->combineSeconds = 0.3f;
  numbers->spacing = {1.0f, 0.5f};
  engine::GameObject& left = eng().world().createObject("Left");
  engine::GameObject& right = eng().world().createObject("Right");
  int sumLeft = 0, sumRight = 0;
  for (int blow = 0; blow < 12; ++blow) {
    const int amount = 10 + blow;
    (blow % 2 ? sumRight : sumLeft) += amount;
    numbers->ShowTotal(blow % 2 ? right : left, blow % 2 ? glm::vec3(4, 0, 0) : glm::vec3(0, 0, 0), amount, {1, 1, 1, 1});
    frames(1);
  }
  EXPECT_EQ(numbers->Showing(), 2);
  EXPECT_EQ(textOf(0), std::to_string(sumLeft));
  EXPECT_EQ(textOf(1), std::to_string(sumRight));
  seconds(0.3);
  numbers->ShowTotal(left, {0, 0, 0}, 5, {1, 1, 1, 1});
  EXPECT_EQ(numbers->Showing(), 3);
  EXPECT_EQ(textOf(2), "5");
  EXPECT_EQ(textOf(0), std::to_string(sumLeft)) << "the old total keeps what it counted";
  EXPECT_NE(placeOf(2), placeOf(0)) << "the new number keeps clear of the old one";
}

TEST_F(FloatingNumbersTest, SwitchedOffShowsNothing) {
  services::Settings off = services::GameSettings::current();
  off.floatingNumbers = false;
  services::GameSettings::apply(off);
  numbers->ShowChange({0, 0, 0}, 7);
  EXPECT_EQ(numbers->Showing(), 0);
}

}  // namespace
}  // namespace Ormund
