/*
 * Checks that a finished routine's memory is reused, and that active canvases are listed by sort
 * order.
 */
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "tests/support/headless.h"

namespace {

using namespace engine;

class Marker : public Component {
  ENGINE_COMPONENT(Marker)
 public:
  std::vector<const void*> frames;
  Routine mark() {
    int local = 0;
    // The local lives in the coroutine's frame, so its address identifies that frame. It is only
    // compared later, never followed.
    frames.push_back(&local);
    co_await wait(0.0);
  }
};

class RoutineFramesTest : public testing_support::HeadlessTest {};

TEST_F(RoutineFramesTest, AFinishedRoutineFrameIsReusedByTheNextOfItsSize) {
  Marker& m = eng().world().createObject("M").addComponent<Marker>();
  m.startRoutine(m.mark());
  // Lets the first routine finish, so its frame is free for the next.
  frames(2);
  m.startRoutine(m.mark());
  m.startRoutine(m.mark());  // the first is still running: a fresh frame
  ASSERT_EQ(m.frames.size(), 3u);
  EXPECT_EQ(m.frames[1], m.frames[0]);
  EXPECT_NE(m.frames[2], m.frames[1]);
  frames(2);
}

TEST_F(RoutineFramesTest, CanvasesComeInSortOrderKeepingEnableOrderOnTies) {
  World& w = eng().world();
  auto canvas = [&](const char* name, int order) {
    Canvas& c = w.createUIObject(name).addComponent<Canvas>();
    c.sortOrder = order;
    return &c;
  };
  Canvas* a = canvas("A", 2);
  Canvas* b = canvas("B", 0);
  Canvas* c = canvas("C", 2);
  Canvas* d = canvas("D", 1);
  // Orders 0, 1, 2, 2: A and C tie, and A was enabled first.
  EXPECT_EQ(Canvas::active(), (std::vector<Canvas*>{b, d, a, c}));
}

}  // namespace
