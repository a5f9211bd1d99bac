// A shop or the start screen left waiting for the player: at the low level
// its picture settles (nothing to draw again), at the high one its banners,
// flames, embers and figures still stir.
#include <gtest/gtest.h>

#include "engine/backends/headless/recording_audio.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/render/frame_change.h"
#include "scenes/builders.h"

namespace {

class KeepingRenderer final : public engine::Renderer {
 public:
  explicit KeepingRenderer(engine::Quality level) : level_(level) {}
  void render(const engine::RenderList& list) override { last.set(list); }
  bool screenshot(const std::string&, std::string&) override { return false; }
  engine::Quality quality() const override { return level_; }
  engine::ShownFrame last;

 private:
  engine::Quality level_;
};

// How a scene's picture changes over a second, a few seconds after it opened.
engine::FrameChange waitingChange(const char* scene, engine::Quality level) {
  engine::LogCapture log;
  engine::Prefs::open("");
  engine::Prefs::setInt("help_seen_auto_battler", 1);
  engine::Random::seed(7);
  engine::RecordingAudio audio;
  KeepingRenderer renderer(level);
  engine::Engine eng(engine::EngineConfig{}, nullptr, &renderer, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  EXPECT_TRUE(eng.scenes().loadNow(eng.scenes().indexOf(scene)));
  eng.stepFrames(180);
  const engine::ShownFrame before = renderer.last;
  eng.stepFrames(60);
  const engine::FrameChange change = engine::compareFrames(before, renderer.last.list);
  engine::Prefs::open("");
  return change;
}

TEST(WaitingShopTest, SettlesAtLowAndStillStirsAtHigh) {
  EXPECT_EQ(waitingChange("AutoBattler", engine::Quality::Low), engine::FrameChange::None);
  EXPECT_EQ(waitingChange("AutoBattler", engine::Quality::High), engine::FrameChange::Moving);
}

TEST(WaitingStartScreenTest, SettlesAtLowAndStillStirsAtHigh) {
  EXPECT_EQ(waitingChange("Start", engine::Quality::Low), engine::FrameChange::None);
  EXPECT_EQ(waitingChange("Start", engine::Quality::High), engine::FrameChange::Moving);
}

}  // namespace
