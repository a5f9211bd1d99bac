// Frames that look like the one on screen are not drawn again; slow changes
// wait for the slow rate; anything else is drawn at once.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/redraw_limiter.h"

namespace {

using engine::FrameChange;
using engine::RenderList;

// A box ten units in front of a 60-degree camera: about 62 pixels a unit.
RenderList scene() {
  RenderList list;
  list.screenWidth = 1280;
  list.screenHeight = 720;
  list.camera.projection = glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.3f, 100.0f);
  list.opaque.push_back({engine::MeshKind::Box, glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -10.0f}), glm::vec4(0.5f)});
  list.lights.push_back({});
  engine::UIDraw label;
  label.kind = engine::UIDraw::Kind::Text;
  label.text = "press";
  label.min = {10.0f, 10.0f};
  label.max = {200.0f, 40.0f};
  list.ui.push_back(label);
  list.particles.push_back({{1.0f, 0.0f, -10.0f}, 0.05f, glm::vec4(1.0f)});  // a stream from one system
  // A source is listed once per system, not per particle: an ember can be born or drift without
  // this list changing, while a system starting or ending changes it.
  list.particleSources.push_back(1);
  return list;
}

TEST(FrameChangeTest, GradesEachKindOfChange) {
  // Static because the cases are plain function pointers: their lambdas may name a static but
  // cannot capture a local.
  static engine::Sprite sprite;
  struct Case {
    const char* what;
    void (*change)(RenderList&);
    FrameChange expected;
  };
  // At 62 pixels a unit, a shift of 0.0002 is about 0.01 pixel and goes unseen, 0.016 is one pixel
  // and slow, and 0.1 is six pixels and motion. A new text, sprite, screen size or mesh count has
  // no small step, so the cases there expect Changed.
  const Case cases[] = {
      {"nothing", [](RenderList&) {}, FrameChange::None},
      {"a hundredth of a pixel", [](RenderList& l) { l.opaque[0].model[3].x += 0.0002f; }, FrameChange::None},
      {"a pixel", [](RenderList& l) { l.opaque[0].model[3].x += 0.016f; }, FrameChange::Slow},
      {"six pixels", [](RenderList& l) { l.opaque[0].model[3].x += 0.1f; }, FrameChange::Moving},
      {"grown a little", [](RenderList& l) { l.opaque[0].model[1].y *= 1.02f; }, FrameChange::Slow},
      {"a colour step", [](RenderList& l) { l.opaque[0].color.r += 2.0f / 255.0f; }, FrameChange::Slow},
      {"a new colour", [](RenderList& l) { l.opaque[0].color.r = 1.0f; }, FrameChange::Moving},
      {"a flickering light", [](RenderList& l) { l.lights[0].intensity *= 1.01f; }, FrameChange::Slow},
      {"a new text", [](RenderList& l) { l.ui[0].text = "pressed"; }, FrameChange::Changed},
      {"a label moved", [](RenderList& l) { l.ui[0].min.x += 3.0f; }, FrameChange::Moving},
      {"a new sprite", [](RenderList& l) { l.ui[0].sprite = &sprite; }, FrameChange::Changed},
      {"one more mesh", [](RenderList& l) { l.opaque.push_back(l.opaque[0]); }, FrameChange::Changed},
      {"an ember drifted", [](RenderList& l) { l.particles[0].position.y += 0.1f; }, FrameChange::Moving},
      {"an ember born", [](RenderList& l) { l.particles.push_back(l.particles[0]); }, FrameChange::Moving},
      {"a burst from another system",
       [](RenderList& l) {
         l.particles.push_back({});
         l.particleSources.push_back(2);
       },
       FrameChange::Changed},
      {"the stream ended",
       [](RenderList& l) {
         l.particles.clear();
         l.particleSources.clear();
       },
       FrameChange::Changed},
      {"a trail", [](RenderList& l) { l.trails.push_back({}); }, FrameChange::Changed},
      {"the camera turned", [](RenderList& l) { l.camera.view[3].x = 0.001f; }, FrameChange::Moving},
      {"a resized screen", [](RenderList& l) { l.screenWidth = 1000; }, FrameChange::Changed},
  };
  engine::ShownFrame shown;
  shown.set(scene());
  for (const Case& c : cases) {
    RenderList next = scene();
    c.change(next);
    EXPECT_EQ(engine::compareFrames(shown, next), c.expected) << c.what;
  }
}

TEST(FrameChangeTest, ASpriteRepaintedInPlaceIsVisible) {
  engine::Sprite sprite;
  sprite.id = 1;
  RenderList list = scene();
  list.ui[0].kind = engine::UIDraw::Kind::Rect;
  list.ui[0].sprite = &sprite;
  engine::ShownFrame shown;
  shown.set(list);
  EXPECT_EQ(engine::compareFrames(shown, list), FrameChange::None);
  // The list still holds the same pointer, so set() must have kept the id it saw; reading it
  // through the pointer now would find 2 on both sides.
  sprite.id = 2;
  EXPECT_EQ(engine::compareFrames(shown, list), FrameChange::Changed);
}

class CountingRenderer final : public engine::Renderer {
 public:
  void render(const RenderList& list) override {
    ++renders;
    // A copy, because the test goes on changing the list it passed.
    last = list;
  }
  bool screenshot(const std::string&, std::string&) override {
    ++screenshots;
    return true;
  }
  int renders = 0;
  int screenshots = 0;
  RenderList last;
};

TEST(RedrawLimiterTest, DrawsChangesAtOnceAndSlowOrIdleOnesLess) {
  CountingRenderer inner;
  double now = 0.0, input = 0.0;
  // The limiter reads the time and the last input through these calls, so the test moves both by
  // assigning. The figures act as 10 slow draws a second, 20 idle draws a second and 2 seconds
  // until motion counts as idle.
  engine::RedrawLimiter limiter(inner, [&] { return now; }, [&] { return input; }, {10.0, 20.0, 2.0});
  RenderList list = scene();
  const auto frame = [&](double at, auto&& change) {
    now = at;
    // Changes stay in the list even when the frame is held back, so they add up against the frame
    // last drawn.
    change(list);
    const int before = inner.renders;
    limiter.render(list);
    return inner.renders - before;
  };
  const auto nothing = [](RenderList&) {};
  const auto move = [](RenderList& l) { l.opaque[0].model[3].x += 0.1f; };
  const auto dim = [](RenderList& l) { l.lights[0].intensity *= 0.99f; };
  const auto relabel = [](RenderList& l) { l.ui[0].text += "!"; };

  EXPECT_EQ(frame(0.0, nothing), 1) << "the first frame is always drawn";
  EXPECT_EQ(frame(1.0, nothing), 0) << "an unchanged frame is not drawn, however long it waited";
  EXPECT_EQ(frame(1.01, move), 1) << "motion soon after a change is drawn at once";
  EXPECT_EQ(frame(1.02, move), 1);
  EXPECT_EQ(frame(1.05, dim), 0) << "a slow change waits for the slow rate";
  // This is 0.10 s after the draw at 1.02, one slow interval; the step held back at 1.05 did not
  // restart the wait.
  EXPECT_EQ(frame(1.12, dim), 1);
  EXPECT_FLOAT_EQ(inner.last.lights[0].intensity, list.lights[0].intensity);
  // Two seconds without input or anything coming or going: motion is idle.
  EXPECT_EQ(frame(2.50, move), 1);
  // Only 0.02 s after the last draw, where the idle rate asks for 0.05; the frame at 2.56 comes
  // 0.06 s after it.
  EXPECT_EQ(frame(2.52, move), 0) << "idle motion waits for the idle rate";
  EXPECT_EQ(frame(2.56, move), 1);
  input = 2.57;
  EXPECT_EQ(frame(2.58, move), 1) << "input brings back the full rate";
  EXPECT_EQ(frame(4.60, move), 1);
  EXPECT_EQ(frame(4.61, relabel), 1) << "a change is drawn at once, idle or not";
  // The new text at 4.61 restarted the two seconds, so motion 0.01 s later is drawn at the full
  // rate.
  EXPECT_EQ(frame(4.62, move), 1);
}

TEST(RedrawLimiterTest, AScreenshotShowsTheFrameHeldBack) {
  CountingRenderer inner;
  engine::RedrawLimiter limiter(inner, [] { return 0.0; }, [] { return 0.0; });
  limiter.render(scene());
  RenderList dimmer = scene();
  dimmer.lights[0].intensity = 0.5f;
  limiter.render(dimmer);
  // The clock stands still, so the slow change is held; were it drawn already, the screenshot
  // would prove nothing.
  ASSERT_EQ(inner.renders, 1);
  std::string error;
  EXPECT_TRUE(limiter.screenshot("unused.png", error));
  // One more draw brings the held list to the inner renderer, which would otherwise capture the
  // older frame.
  EXPECT_EQ(inner.renders, 2);
  EXPECT_FLOAT_EQ(inner.last.lights[0].intensity, 0.5f);
  EXPECT_EQ(inner.screenshots, 1);
}

}  // namespace
