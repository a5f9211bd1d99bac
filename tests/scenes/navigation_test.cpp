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

// A scene without the overlay (the loading screen) still goes back to the start.
TEST_F(NavigationTest, BackFromASceneWithoutTheOverlayReturnsToTheStartScreen) {
  eng().scenes().loadNow(eng().scenes().indexOf("Loading"));
  frames(1);
  pressBack();
  frames(1);
  EXPECT_EQ(eng().scenes().activeScene(), "Start");
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

}  // namespace
