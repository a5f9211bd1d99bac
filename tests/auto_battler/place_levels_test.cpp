// The place is drawn plainer at the low level than at the high one, and
// follows the level when the settings change it in the middle of a run, both
// ways, the room's colour behind the table included.
#include <gtest/gtest.h>

#include "engine/backends/headless/recording_audio.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"

namespace {

class SwitchingRenderer final : public engine::Renderer {
 public:
  void render(const engine::RenderList& list) override {
    meshes = list.opaque.size() + list.transparent.size();
    clear = list.camera.clearColor;
  }
  bool screenshot(const std::string&, std::string&) override { return false; }
  engine::Quality quality() const override { return level; }

  engine::Quality level = engine::Quality::Low;
  size_t meshes = 0;
  glm::vec4 clear{0.0f};
};

TEST(PlaceLevelsTest, FollowsTheLevelEitherWay) {
  engine::LogCapture log;
  engine::Prefs::open("");
  engine::Prefs::setInt("help_seen_auto_battler", 1);
  engine::Random::seed(7);
  engine::RecordingAudio audio;
  SwitchingRenderer renderer;
  engine::Engine eng(engine::EngineConfig{}, nullptr, &renderer, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  ASSERT_TRUE(eng.scenes().loadNow(eng.scenes().indexOf("AutoBattler")));
  eng.stepFrames(5);
  const size_t lowMeshes = renderer.meshes;
  const glm::vec4 lowClear = renderer.clear;

  renderer.level = engine::Quality::High;
  eng.stepFrames(2);
  EXPECT_GT(renderer.meshes, lowMeshes + 64);  // at least a top on every board tile
  EXPECT_NE(renderer.clear, lowClear);

  renderer.level = engine::Quality::Low;
  eng.stepFrames(2);
  EXPECT_EQ(renderer.meshes, lowMeshes);
  EXPECT_EQ(renderer.clear, lowClear);
  engine::Prefs::open("");
}

}  // namespace
