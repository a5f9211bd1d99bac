#include "engine/core/time.h"
#include "scenes/builders.h"
#include "scenes/navigation.h"
#include "tests/support/headless.h"

namespace {

class NavigationTest : public testing_support::HeadlessTest {
 protected:
  NavigationTest() {
    eng().scenes().setBuildList(Ormund::buildList());
    eng().onBack = [this] { Ormund::goBack(eng()); };
  }
  void pressBack() {
    pointer_.keysPressed.push_back(engine::Key::Escape);
    frames(1);
  }
};

TEST_F(NavigationTest, BackLeavesEitherGameForTheStartScreenAndTheStartScreenQuits) {
  for (const char* game : {"Main", "AutoBattler"}) {
    eng().scenes().loadNow(eng().scenes().indexOf(game));
    frames(2);
    pressBack();
    EXPECT_EQ(eng().scenes().activeScene(), "Start") << game;
  }
  pressBack();
  EXPECT_TRUE(eng().finished());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

}  // namespace
