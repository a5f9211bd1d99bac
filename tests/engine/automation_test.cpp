/*
 * A small scene is driven through script commands, and both the printed replies and the effects on
 * the scene are checked. A command enters through the runner's run, is turned into pointer input
 * or a query, and leaves its answer in a shared text stream that lines() reads and empties.
 * Presses on the tile reach a Pad by way of its collider, while clicks on the button arrive
 * through the canvas, and both are counted in one Score. The fixture must run a frame before the
 * tests start, or the scene's components would not yet take pointer events.
 */
#include <cmath>
#include <sstream>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/automation/script_runner.h"
#include "engine/automation/state_source.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/support/headless.h"

namespace {

using namespace engine;

class Score : public Component, public StateSource {
  ENGINE_COMPONENT(Score)
 public:
  int clicks = 0;
  int downs = 0;
  // Only clicks goes into the printed state; downs is read straight from the component.
  void writeState(nlohmann::json& state) const override { state["clicks"] = clicks; }
};

class Pad : public Component {
  ENGINE_COMPONENT(Pad)
 public:
  Ref<Score> score;
  // Score is used without a check, so whoever adds a Pad must set it before the first press.
  void onPointerDown(const PointerEvent&) override { ++score->downs; }
  void visitRefs(RefVisitor& v) override { v(score); }
};

class AutomationTest : public testing_support::HeadlessTest {
 protected:
  AutomationTest() {
    eng().setInputOverride({});
    World& w = eng().world();
    score_ = &w.createObject("Score").addComponent<Score>();
    auto& cam = w.createObject("Camera");
    cam.addComponent<Camera>();
    cam.transform().setPosition({0, 0, -10});
    auto& pad = w.createObject("Board Tile 1");
    // Three units to the left keeps the tile clear of the button in the middle of the screen, so
    // each can be pressed without covering the other.
    pad.transform().setPosition({-3, 0, 0});
    pad.addComponent<BoxCollider>();
    pad.addComponent<Pad>().score = score_;
    auto& canvas = w.createUIObject("Canvas");
    canvas.addComponent<Canvas>();
    auto& button = w.createUIObject("Go", &canvas.transform());
    // The cast is to a reference, so an object without a RectTransform throws std::bad_cast here
    // instead of going on with a null pointer.
    dynamic_cast<RectTransform&>(button.transform()).sizeDelta = {120, 40};
    button.addComponent<Image>();
    button.addComponent<Button>().onClick.addListener([this] { ++score_->clicks; });
    auto& label = w.createUIObject("Label", &button.transform());
    label.addComponent<Text>().text = "Start";
    frames(1);  // pointer events reach only started components
    runner_ = std::make_unique<ScriptRunner>(eng(), out_);
  }
  // Returns what was printed since the last call and empties the stream, so a test that skips a
  // call sees earlier replies in front of the next one.
  std::string lines() {
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  Score* score_;
  // Declared before runner_, which writes to it, so that it is destroyed after the runner.
  std::ostringstream out_;
  std::unique_ptr<ScriptRunner> runner_;
};

TEST_F(AutomationTest, ClicksGoThroughPickingAndStateCarriesTheScene) {
  EXPECT_TRUE(runner_->run("click Canvas/Go"));
  EXPECT_TRUE(runner_->run("press \"Board Tile 1\""));
  EXPECT_TRUE(runner_->run("release"));
  EXPECT_TRUE(runner_->run("state"));
  // One press on the tile gives one down, so the click on the button did not reach the tile too.
  EXPECT_EQ(score_->downs, 1);
  // nlohmann::json keeps object keys sorted, which makes this exact text stable whatever order the
  // values were written in.
  EXPECT_EQ(lines(), "ok\nok\nok\n{\"clicks\":1,\"quality\":\"low\",\"scene\":\"\"}\nok\n");
}

// The press a script sends to a control shown this very frame is not lost.
TEST_F(AutomationTest, APressReachesAnObjectThatHasNotStartedYet) {
  // No frame runs between creating the tile and pressing it, so the press comes before its
  // components have started.
  auto& pad = eng().world().createObject("New Tile");
  pad.transform().setPosition({3, 0, 0});
  pad.addComponent<BoxCollider>();
  pad.addComponent<Pad>().score = score_;
  EXPECT_TRUE(runner_->run("press \"New Tile\""));
  EXPECT_EQ(score_->downs, 1);
}

TEST_F(AutomationTest, TextsAndListNameWhatAPlayerSeesAndCanPress) {
  runner_->run("frames 1");
  // Drops the reply to the frames command so that the next comparison sees only the texts.
  lines();
  runner_->run("texts");
  EXPECT_EQ(lines(), "{\"path\":\"Canvas/Go/Label\",\"text\":\"Start\"}\nok\n");
  runner_->run("list");
  std::string listed = lines();
  // The 120 by 40 button is centred on (640, 360), so its corner is at 640 - 60 = 580 and 360 - 20
  // = 340. Its text comes from the child label.
  EXPECT_NE(listed.find("{\"kind\":\"ui\",\"path\":\"Canvas/Go\",\"rect\":[580,340,120,40],\"screen\":[640,360],\"text\":\"Start\"}"),
            std::string::npos)
      << listed;
  // A collider's rectangle is what the camera sees of its box: a unit cube 9.5 to
  // 10.5 away, 3 to the left, on a 720 px high view 60 degrees tall.
  const std::size_t tile = listed.find("\"path\":\"Board Tile 1\"");
  ASSERT_NE(tile, std::string::npos) << listed;
  // Cuts one line of JSON out of the list, from the last opening brace before the path to the
  // line's end. It relies on no nested object coming before the path.
  nlohmann::json entry = nlohmann::json::parse(listed.substr(listed.rfind('{', tile), listed.find('\n', tile) - listed.rfind('{', tile)));
  // Pixels covered by one unit at distance 1, about 623.5. At 9.5 away that is 65.6 and at 10.5
  // away 59.4, which puts the rectangle near x 410, y 327, 81 wide and 66 high.
  const float perUnit = 360.0f / std::tan(glm::radians(30.0f));
  const float nearSide = perUnit / 9.5f, farSide = perUnit / 10.5f;
  // Left of the view's centre, the far face reaches further right than the near one.
  const std::vector<float> expected = {640.0f - 3.5f * nearSide, 360.0f - 0.5f * nearSide,
                                       3.5f * nearSide - 2.5f * farSide, nearSide};
  ASSERT_EQ(entry["rect"].size(), 4u) << entry;
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(entry["rect"][i].get<float>(), expected[i], 1.0f) << entry;
}

TEST_F(AutomationTest, BadCommandsAreErrorsThatNameTheProblem) {
  struct Case {
    const char* line;
    const char* error;
  };
  // A number must be valid to its last character, so 1e3 and 1s are refused although they begin
  // with digits. 99999999999 does not fit in 32 bits, and inf and nan are spellings that standard
  // parsing accepts as numbers.
  const Case cases[] = {
      {"jump", "error: unknown command \"jump\""},
      {"click Canvas/Nope", "error: no object at path \"Canvas/Nope\""},
      {"frames -1", "error: frames needs a whole number from 0 to 100000000, not \"-1\""},
      {"frames 1e3", "error: frames needs a whole number from 0 to 100000000, not \"1e3\""},
      {"frames 99999999999", "error: frames needs a whole number from 0 to 100000000, not \"99999999999\""},
      {"wait inf", "error: wait needs a number from 0 to 3600 seconds, not \"inf\""},
      {"wait nan", "error: wait needs a number from 0 to 3600 seconds, not \"nan\""},
      {"wait 1s", "error: wait needs a number from 0 to 3600 seconds, not \"1s\""},
      {"wait", "error: wait takes 1 argument"},
      {"release", "error: release without a press"},
      {"click \"Board Tile 1", "error: unclosed quote in: click \"Board Tile 1"},
      {"screenshot x.png", "error: this run has no renderer"},
      {"key Space", "error: unknown key \"Space\" (Escape, Back or F11)"},
      {"focus away", "error: focus takes \"lost\" or \"gained\""},
  };
  // One runner takes all the rows, so a refused command must leave it able to answer the next. The
  // release row also needs that no row before it has pressed.
  for (const Case& c : cases) {
    EXPECT_FALSE(runner_->run(c.line)) << c.line;
    EXPECT_EQ(lines(), std::string(c.error) + "\n");
  }
}

TEST_F(AutomationTest, ACoveredTargetIsRefused) {
  auto* tile = eng().world().findByPath("Board Tile 1");
  tile->transform().setPosition({0, 0, 0});  // now behind the button
  EXPECT_FALSE(runner_->run("click \"Board Tile 1\""));
  // The reply has to name the object in the way, not just fail.
  EXPECT_NE(lines().find("is covered by \"Canvas/Go\""), std::string::npos);
}

}  // namespace
