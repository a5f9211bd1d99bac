/*
 * Checks at which simulated frame routines, delayed calls, tweens and looping clips advance, and
 * how they end. Routines on a Waiter append the current frame number to one shared vector after
 * their waits, and the tests compare that vector with exact frame lists. Time moves only when a
 * test steps it with frames, seconds or stepFrames, so work started between steps stays pending
 * until the next one. The last test builds its own engine because it needs an enormous step.
 */
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "tests/support/headless.h"

namespace {

using namespace engine;

class Waiter : public Component {
  ENGINE_COMPONENT(Waiter)
 public:
  std::vector<std::uint64_t> frames;
  Routine waitLoop(double seconds, int times) {
    for (int i = 0; i < times; ++i) {
      // The wait comes before the record, so starting the loop adds nothing to the vector; n
      // passes leave n entries.
      co_await wait(seconds);
      frames.push_back(Time::frameCount());
    }
  }
  Routine frameSteps() {
    frames.push_back(Time::frameCount());
    co_await nextFrame();
    frames.push_back(Time::frameCount());
    // Reached during a frame, this resumes at the end of that same frame; awaited again from
    // there, it resumes one frame later. Started in frame 1, the routine records 1, 2, 2, 3.
    co_await endOfFrame();
    frames.push_back(Time::frameCount());
    co_await endOfFrame();
    frames.push_back(Time::frameCount());
  }
  Routine failing() {
    // Puts the throw in a later frame's step instead of inside startRoutine.
    co_await wait(0.0);
    throw std::runtime_error("bad step");
  }
};

class TimingTest : public testing_support::HeadlessTest {
 protected:
  Waiter& waiter() {
    // Created on first use and reused after, so routines started through separate calls share one
    // frames vector.
    if (!waiter_) waiter_ = &eng().world().createObject("W").addComponent<Waiter>();
    return *waiter_;
  }
  Waiter* waiter_ = nullptr;
};

TEST_F(TimingTest, WaitsResumeInTheFirstFrameAtOrAfterTheirDeadlineNeverTheSameFrame) {
  frames(1);  // frame 1 at t = 1/60
  waiter().startRoutine("loop", waiter().waitLoop(0.1, 2));
  waiter().startRoutine("zero", waiter().waitLoop(0.0, 1));
  frames(20);
  // 0 s resumes next frame (2); 0.1 s from frame 1 lands on frame 7, then 13.
  EXPECT_EQ(waiter().frames, (std::vector<std::uint64_t>{2, 7, 13}));
}

TEST_F(TimingTest, NextFrameAndEndOfFrameStepOncePerFrame) {
  frames(1);
  waiter().startRoutine("steps", waiter().frameSteps());
  frames(3);
  EXPECT_EQ(waiter().frames, (std::vector<std::uint64_t>{1, 2, 2, 3}));
}

TEST_F(TimingTest, RoutinesAndDelayedCallsEndWithTheirObjectAndStopByName) {
  int calls = 0;
  waiter().invoke("Later", 0.05f, [&] { ++calls; });
  waiter().startRoutine("loop", waiter().waitLoop(0.05, 100));
  // Four frames are about 0.067 s: past the 0.05 s call, far short of the loop's 100 waits.
  frames(4);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(waiter().isRoutineRunning("loop"));
  waiter().stopRoutine("loop");
  EXPECT_FALSE(waiter().isRoutineRunning("loop"));
  waiter().startRoutine("loop", waiter().waitLoop(0.05, 100));
  waiter().invoke("Later", 0.05f, [&] { ++calls; });
  // Both the restarted loop and the second call are pending here; the ten frames after it outlast
  // their 0.05 s.
  waiter().gameObject().setActive(false);
  frames(10);
  EXPECT_EQ(calls, 1) << "a deactivated object's delayed call is dropped";
  EXPECT_EQ(eng().scheduler().routineCount(), 0u);
}

TEST_F(TimingTest, AFailingRoutineStepIsLoggedWithItsObject) {
  waiter().startRoutine("failing", waiter().failing());
  frames(2);
  // Asserted, since the lines below index the first message.
  ASSERT_EQ(log_.count(LogLevel::Error), 1);
  EXPECT_NE(log_.messages(LogLevel::Error)[0].find("routine failing"), std::string::npos);
  EXPECT_NE(log_.messages(LogLevel::Error)[0].find("bad step"), std::string::npos);
}

TEST_F(TimingTest, TweensReachTheirEndPointsAndCallBackOnce) {
  auto& t = eng().world().createObject("T").transform();
  int done = 0;
  eng().tweens().path(t, {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, 0.4f).setEase(Ease::InSine).onComplete([&] { ++done; });
  seconds(0.2);
  glm::vec3 mid = t.position();
  EXPECT_GT(mid.x, 0.0f);
  // The end point sums to 4 + 4 = 8, so these bounds hold midway without fixing the ease's curve.
  EXPECT_LT(mid.x + mid.z, 8.0f);
  seconds(0.3);
  EXPECT_EQ(t.position(), glm::vec3(4, 0, 4));
  EXPECT_EQ(done, 1);

  auto& u = eng().world().createObject("U").transform();
  eng().tweens().moveBy(u, {1, 0, 0}, 0.3f);
  // Overlaps the first move from 0.1 to 0.3 s and ends at 0.4 s, inside the 0.5 s stepped.
  eng().tweens().moveBy(u, {0, 2, 0}, 0.3f).setDelay(0.1f);
  seconds(0.5);
  EXPECT_NEAR(glm::distance(u.position(), glm::vec3(1, 2, 0)), 0.0f, 1e-5f) << "blendable moves add up";
}

TEST_F(TimingTest, FadingShakesEndWhereTheyStartedAndKillStopsWithoutCompleting) {
  auto& t = eng().world().createObject("Rig").transform();
  t.setPosition({1, 2, 3});
  bool moved = false;
  eng().tweens().shakePosition(t, {0.6f, glm::vec3(0.6f), 10, 90, false, true});
  eng().tweens().shakeRotation(t, {0.6f, glm::vec3(10.0f), 10, 90, false, true});
  for (int i = 0; i < 40; ++i) {
    frames(1);
    // Sampled every frame, because the final position alone would also match a shake that never
    // moved.
    moved = moved || glm::distance(t.position(), glm::vec3(1, 2, 3)) > 0.05f;
  }
  EXPECT_TRUE(moved);
  EXPECT_NEAR(glm::distance(t.position(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::angle(t.rotation()), 0.0f, 1e-3f);

  bool completed = false;
  eng().tweens().moveTo(t, {9, 9, 9}, 1.0f).onComplete([&] { completed = true; });
  frames(10);
  // The 0.6 s shakes ended within the 40 frames, leaving one tween to kill.
  EXPECT_EQ(eng().tweens().kill(t), 1);
  frames(100);
  EXPECT_FALSE(completed);
  EXPECT_LT(t.position().x, 9.0f);
}

// At 1e8 s a step, subtracting a half-second clip's length changes nothing in a float.
TEST(AnimatorTiming, ALoopWrapsAroundInOneStepHoweverLongTheStep) {
  RecordingAudio audio;
  EngineConfig config;
  config.frameTime = config.gameStep = 1e8f;
  // Declared after audio, so the engine is destroyed before the object it points to.
  Engine eng(config, nullptr, nullptr, &audio);
  auto& animator = createObject("Spinner").addComponent<Animator>();
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 0.5f;
  clip->loop = true;
  animator.addState("spin", clip);
  animator.play("spin");
  // Floats near 1e8 are 8 apart, so a wrap by repeated subtraction of 0.5 would never return from
  // here.
  eng.stepFrames(3);
  EXPECT_GE(animator.normalizedTime(), 0.0f);
  EXPECT_LT(animator.normalizedTime(), 1.0f);
}

}  // namespace
