#include "engine/render/camera.h"
#include "engine/ui/shown_text.h"
#include "services/settings/translation.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {
namespace {

using namespace Ormund;

class TouchTest : public MainSceneTest {
 protected:
  glm::vec2 screenOf(const engine::Component& c) {
    return glm::vec2(engine::Camera::main()->worldToScreenPoint(c.transform().position()));
  }
  // Presses at `at`, keeps the finger (or button) down for `hold` seconds,
  // optionally slides to `liftAt`, and lifts.
  void pressFor(glm::vec2 at, double hold, glm::vec2 liftAt) {
    movePointer(at);
    frames(1);
    press();
    frames(1);
    if (hold > 0.0) seconds(hold);
    movePointer(liftAt);
    frames(1);
    release();
    frames(1);
  }
};

// A finger reads before it takes: the press shows the piece's skills, and only
// a quick lift over the piece takes it. A mouse takes as the button goes down.
TEST_F(TouchTest, AFingerTakesAPieceOnAQuickLiftAndAHoldOnlyReadsIt) {
  struct Case {
    const char* what;
    bool touch;
    double hold;
    bool slideOff;
    bool takes;
  };
  const Case cases[] = {
      {"a mouse click", false, 0.0, false, true},
      {"a mouse held down", false, 1.0, false, true},
      {"a quick tap", true, 0.0, false, true},
      {"a press and hold", true, 1.0, false, false},
      {"a tap that slides off", true, 0.0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadMain();
    display().StartGame();
    seconds(1.5);
    ASSERT_FALSE(game().AllPrepareChess.empty());
    ChessCtr& chess = *game().AllPrepareChess.front();
    pointer_.primaryIsTouch = c.touch;
    const glm::vec2 at = screenOf(chess);
    movePointer(at);
    frames(1);
    press();
    frames(1);
    // Whatever happens next, the press itself shows what the piece does.
    EXPECT_EQ(display().Desc->text, chess.SkillDesc());
    EXPECT_EQ(game().state == GameState::SelectedChess, !c.touch);
    if (c.hold > 0.0) seconds(c.hold);
    movePointer(c.slideOff ? at + glm::vec2(0.0f, 300.0f) : at);
    frames(1);
    release();
    frames(1);
    EXPECT_EQ(game().state == GameState::SelectedChess, c.takes);
    game().state = GameState::None;
  }
}

TEST_F(TouchTest, AFingerPlacesOnACellOnlyOnAQuickLift) {
  loadMain();
  display().StartGame();
  seconds(1.5);
  pointer_.primaryIsTouch = true;
  ChessCtr& chess = *game().AllPrepareChess.front();
  pressFor(screenOf(chess), 0.0, screenOf(chess));
  ASSERT_EQ(game().state, GameState::SelectedChess);
  NodeCtr& target = *board().AllNodes.front();
  pressFor(screenOf(target), 1.0, screenOf(target));
  EXPECT_EQ(target.State, NodeState::Empty);  // held: only read
  pressFor(screenOf(target), 0.0, screenOf(target));
  EXPECT_EQ(target.State, NodeState::NotEmpty);
}

// The help says "tap" to a finger and "click" to a mouse, in the language shown.
TEST_F(TouchTest, TheHelpNamesThePressThePlayerMakes) {
  loadMain();
  services::useLanguage(services::Language::English);
  display().StartGame();
  frames(2);
  const engine::Text& help = *eng().world().findByPath("Overlay/Help/Text")->getComponent<engine::Text>();
  for (bool touch : {true, false, true}) {
    pointer_.primaryIsTouch = touch;
    frames(1);
    EXPECT_EQ(engine::shownText(help.text), touch ? "Tap a piece in the wooden box." : "Click a piece in the wooden box.");
  }
  services::useLanguage(services::Language::Chinese);
  frames(1);
  EXPECT_EQ(engine::shownText(help.text), "点选木盒里的一个法器。");
  services::useLanguage(services::Language::Default);
}

}  // namespace
}  // namespace board_tests
