/*
 * Drives the loading screen frame by frame in a headless engine and checks what it shows and which
 * scene follows. The fixture registers four scenes, and loading one by build index runs its
 * builder, which creates the components under test. The loading scene's builder also stores the
 * bar and text in the fixture, so a test reads them only after that scene is loaded. From there
 * each frame moves the count by one, until the count is full and the next frame brings up the main
 * scene.
 */
#include <string>

#include "engine/core/rect_transform.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "services/scene_loading/load_ing.h"
#include "services/scene_loading/login_ctr.h"
#include "services/scene_loading/scene_opener.h"
#include "tests/support/headless.h"

namespace Ormund {
namespace {

using namespace engine;

// Start (0) with both controls, Loading (1) with a bar and, unless told
// otherwise, a text, and two empty game scenes that load instantly.
class SceneLoadingTest : public testing_support::HeadlessTest {
 protected:
  // List position is the build index, so reordering these entries changes what loadNow(0) and
  // loadNow(1) open.
  SceneLoadingTest() {
    eng().scenes().setBuildList({{"Start",
                                  [] {
                                    auto& o = createObject("Controls");
                                    o.addComponent<LoginCtr>();
                                    o.addComponent<SceneOpener>().sceneName = "AutoBattler";
                                  }},
                                 {"Loading", [this] { buildLoading(); }},
                                 {"Main", [] {}},
                                 {"AutoBattler", [] {}}});
  }

  // Runs inside the scene load, so withText_ has to be set before loadNow(1). Without a text,
  // m_PassageText keeps its default and text_ must not be read.
  void buildLoading() {
    auto& canvas = createUIObject("Canvas");
    auto& bar = createUIObject("Bar", &canvas.transform());
    auto& fill = createUIObject("Fill", &bar.transform());
    slider_ = &bar.addComponent<Slider>();
    slider_->fillRect = dynamic_cast<RectTransform*>(&fill.transform());
    auto& loading = canvas.addComponent<LoadIng>();
    loading.m_slider = slider_.get();
    if (withText_) {
      text_ = &createUIObject("Text", &canvas.transform()).addComponent<Text>();
      loading.m_PassageText = text_.get();
    }
  }

  const std::string& active() { return eng().scenes().activeScene(); }

  bool withText_ = true;
  Ref<Slider> slider_;
  Ref<Text> text_;
};

TEST_F(SceneLoadingTest, CountsOneStepAFrameToAHundredBeforeTheInstantSceneIsShown) {
  eng().scenes().loadNow(1);
  for (int n = 1; n <= 100; ++n) {
    frames(1);
    ASSERT_EQ(active(), "Loading") << "shown too early, after frame " << n;
    ASSERT_EQ(text_->text, "Loading..." + std::to_string(n) + "%");
    ASSERT_FLOAT_EQ(slider_->value(), float(n) / 100.0f);
  }
  // The hundredth frame still shows 100% on the loading scene; the switch takes frame 101.
  frames(1);
  EXPECT_EQ(active(), "Main");
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(SceneLoadingTest, WithoutATextOnlyTheBarMoves) {
  withText_ = false;
  eng().scenes().loadNow(1);
  frames(50);
  EXPECT_FLOAT_EQ(slider_->value(), 0.5f);
  // 50 + 51 makes the same 101 frames as in the test with a text, so the missing text doesn't
  // alter the pace.
  frames(51);
  EXPECT_EQ(active(), "Main");
  EXPECT_TRUE(log_.entries().empty()) << "a missing text is no error";
}

TEST_F(SceneLoadingTest, SetLoadingPrintsPlainDecimals) {
  eng().scenes().loadNow(1);
  auto* loading = eng().world().findObjectOfType<LoadIng>();
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.0f, "Loading...0%"}, {7.0f, "Loading...7%"}, {12.5f, "Loading...12.5%"}, {100.0f, "Loading...100%"}};
  // No frame runs between these calls, so the per-frame count can't overwrite the value just set.
  // The argument is a percentage while the bar runs from 0 to 1: 12.5 prints as "12.5%" and sets
  // the bar to 0.125.
  for (const auto& c : cases) {
    loading->SetLoading(c.value);
    EXPECT_EQ(text_->text, c.text);
    EXPECT_FLOAT_EQ(slider_->value(), c.value / 100.0f);
  }
}

TEST_F(SceneLoadingTest, StartGaneGoesToBuildIndexOneAndTheOpenerToItsScene) {
  eng().scenes().loadNow(0);
  eng().world().findObjectOfType<LoginCtr>()->StartGane();
  frames(1);
  EXPECT_EQ(active(), "Loading");

  // StartGane has left the Start scene, so it is loaded again to get a fresh SceneOpener.
  eng().scenes().loadNow(0);
  eng().world().findObjectOfType<SceneOpener>()->Open();
  frames(1);
  EXPECT_EQ(active(), "AutoBattler");
}

}  // namespace
}  // namespace Ormund
