#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/support/headless.h"

namespace {

using namespace engine;

// Counts what one game step sees: updates, a routine's frames and presses.
class Counter : public Component {
  ENGINE_COMPONENT(Counter)
 public:
  int updates = 0;
  int presses = 0;
  int routineSteps = 0;
  double waitedUntil = -1.0;
  void start() override {
    startRoutine(everyFrame());
    startRoutine(afterOneSecond());
  }
  void update() override {
    ++updates;
    if (Input::getMouseButtonDown(0)) ++presses;
  }
  Routine everyFrame() {
    for (;;) {
      ++routineSteps;
      co_await nextFrame();
    }
  }
  Routine afterOneSecond() {
    co_await wait(1.0);
    waitedUntil = Time::time();
  }
};

class PauseAndSpeedTest : public testing_support::HeadlessTest {
 protected:
  PauseAndSpeedTest() {
    counter_ = &eng().world().createObject("Counter").addComponent<Counter>();
    auto& canvas = eng().world().createUIObject("Canvas");
    canvas.addComponent<Canvas>();
    auto& button = eng().world().createUIObject("Resume", &canvas.transform());
    static_cast<RectTransform&>(button.transform()).sizeDelta = {200, 100};
    button.addComponent<Image>();
    button.addComponent<Button>().onClick.addListener([this] { eng().setPaused(false); });
    button_ = &button;
    frames(1);
  }
  Counter* counter_;
  GameObject* button_;
};

TEST_F(PauseAndSpeedTest, APausedGameStandsStillButItsInterfaceStillAnswers) {
  eng().setPaused(true);
  const int updates = counter_->updates;
  const int steps = counter_->routineSteps;
  const double time = Time::time();
  seconds(2.0);
  EXPECT_EQ(counter_->updates, updates);
  EXPECT_EQ(counter_->routineSteps, steps);
  EXPECT_EQ(Time::time(), time);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_LT(counter_->waitedUntil, 0.0);  // the wait counts game time only

  clickAt({640, 360});  // the button in the middle of the screen
  EXPECT_FALSE(eng().paused());
  seconds(1.0);
  EXPECT_NEAR(counter_->waitedUntil, 1.0, 1.5 / 60.0);
}

// A menu that opens under a resting pointer (Escape, then a click without
// moving) still takes the click.
TEST_F(PauseAndSpeedTest, AControlThatAppearsUnderTheRestingPointerTakesItsClick) {
  button_->setActive(false);
  auto& menu = eng().world().createUIObject("Menu", &button_->transform().parent()->gameObject().transform());
  static_cast<RectTransform&>(menu.transform()).sizeDelta = {200, 100};
  menu.addComponent<Image>();
  int clicks = 0;
  menu.addComponent<Button>().onClick.addListener([&] { ++clicks; });
  menu.setActive(false);  // never shown yet, so never started
  movePointer({640, 360});
  frames(2);
  menu.setActive(true);
  frames(1);
  clickAt({640, 360});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PauseAndSpeedTest, FourStepsAFrameRunFourTimesTheGameAndSeeEachPressOnce) {
  eng().setStepsPerFrame(4);
  const int updates = counter_->updates;
  const int steps = counter_->routineSteps;
  movePointer({10, 10});
  press();
  frames(15);
  EXPECT_EQ(counter_->updates - updates, 60);
  EXPECT_EQ(counter_->routineSteps - steps, 60);  // a routine waiting a frame waits one step
  EXPECT_EQ(counter_->presses, 1);
  EXPECT_NEAR(counter_->waitedUntil, 1.0, 1.5 / 60.0);  // 15 frames of 4 steps, at the same game time
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);     // steps no longer than at x1
  eng().setStepsPerFrame(99);
  EXPECT_EQ(eng().stepsPerFrame(), 8);
}

}  // namespace
