// Frames of a scene waiting for the player, with the pointer resting over it
// and the frame collected as a window would: none of them allocates. This
// executable counts every allocation, so it holds nothing else.
#include <gtest/gtest.h>

#include <ostream>

#include "bench/allocation_counter.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"
#include "scenes/navigation.h"

namespace {

class CollectingRenderer final : public engine::Renderer {
 public:
  void render(const engine::RenderList& list) override { drawn += list.ui.size(); }
  bool screenshot(const std::string&, std::string&) override { return false; }
  std::size_t drawn = 0;
};

struct Idle {
  const char* name;
  const char* scene;
  const char* helpSeen;  // the preference that says the first-run help was seen
  glm::vec2 pointer;  // pixels of the 1280 x 720 screen
  bool paused;
};
void PrintTo(const Idle& idle, std::ostream* out) { *out << idle.name; }

class IdleFrames : public ::testing::TestWithParam<Idle> {};

TEST_P(IdleFrames, AllocateNothing) {
  const Idle& idle = GetParam();
  engine::LogCapture log;
  engine::Prefs::open("");
  if (idle.helpSeen) engine::Prefs::setInt(idle.helpSeen, 1);
  engine::Random::seed(7);
  engine::RecordingAudio audio;
  CollectingRenderer renderer;
  engine::Engine eng(engine::EngineConfig{}, nullptr, &renderer, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  ASSERT_TRUE(eng.scenes().loadNow(eng.scenes().indexOf(idle.scene)));
  eng.setInputOverride([&idle](engine::RawInput& raw) {
    raw.pointer = idle.pointer;
    raw.pointerInside = true;
  });
  eng.stepFrames(2);
  if (idle.paused) Ormund::goBack(eng);
  // Past the hover's answer, the opening motion and the monster's idle cycle.
  eng.stepFrames(240);
  ASSERT_EQ(eng.paused(), idle.paused);
  const long before = bench::allocations;
  eng.stepFrames(120);
  EXPECT_EQ(bench::allocations - before, 0);
  EXPECT_GT(renderer.drawn, 0u);
  eng.setInputOverride({});
  engine::Prefs::open("");
}

INSTANTIATE_TEST_SUITE_P(
    EachScene, IdleFrames,
    ::testing::Values(Idle{"StartOverTheMonster", "Start", nullptr, {640.0f, 330.0f}, false},
                      Idle{"BoardFirstYear", "Main", "help_seen_board_game", {640.0f, 380.0f}, false},
                      Idle{"BoardPaused", "Main", "help_seen_board_game", {640.0f, 360.0f}, true},
                      Idle{"ShopFirstRound", "AutoBattler", "help_seen_auto_battler", {640.0f, 360.0f}, false},
                      Idle{"ShopPaused", "AutoBattler", "help_seen_auto_battler", {640.0f, 360.0f}, true}),
    [](const ::testing::TestParamInfo<Idle>& info) { return std::string(info.param.name); });

}  // namespace
