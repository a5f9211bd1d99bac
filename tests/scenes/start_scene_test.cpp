/*
 * Drives the start scene without a window: controls are found by their path, clicked where they
 * stand on the screen, and the outcome is read after a counted number of frames. The tests follow
 * the start button through Loading to Main, the choice between Endless and Ladder, the upright
 * layout, the monster's actions and the pages of the run history. Settings and prefs outlive a
 * scene, so the Ladder choice and the history's folder and clock are undone where they were
 * changed.
 */
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/automation/script_runner.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "scenes/builders.h"
#include "scenes/navigation.h"
#include "services/audio_camera/music_ctr.h"
#include "services/monster_animation/monster_animation.h"
#include "services/settings/game_settings.h"
#include "services/settings/run_history.h"
#include "tests/support/headless.h"

namespace Ormund {
namespace {

using namespace engine;

// Begins on a start screen that has already run one frame, so places can be read and clicked
// straight away; StartScriptTest below leaves that frame out.
class StartSceneTest : public testing_support::HeadlessTest {
 protected:
  StartSceneTest() {
    eng().scenes().setBuildList(buildList());
    eng().scenes().loadNow(0);
    frames(1);
  }

  // Throws on a wrong path, so a test stops with the path in its message instead of using a null
  // pointer. Inactive objects are found as well, which the checks on hidden history rows need.
  GameObject& object(const std::string& path) {
    GameObject* found = eng().world().findByPath(path);
    if (!found) throw std::runtime_error("no " + path);
    return *found;
  }
  void clickButton(const std::string& path) {
    clickAt(dynamic_cast<RectTransform&>(object(path).transform()).screenCenter());
  }
  // The monster stands in the world and not on the canvas, so its collider's centre is projected
  // through the main camera. Press and release get a frame each: the scene updates once with the
  // button down and once with it up.
  void pressMonster() {
    auto* collider = object("Monster").getComponent<BoxCollider>();
    movePointer(glm::vec2(Camera::main()->worldToScreenPoint(collider->worldCenter())));
    press();
    frames(1);
    release();
    frames(1);
  }
  const std::string& active() { return eng().scenes().activeScene(); }
};

TEST_F(StartSceneTest, TheStartControlPassesThroughTheFullCountToMain) {
  EXPECT_EQ(object("Canvas/StartButton").getComponent<Button>()->label(), "开始游戏");
  clickButton("Canvas/StartButton");
  ASSERT_EQ(active(), "Loading");
  // The text reaches 100% while Loading is still the active scene, and Main follows within two
  // more frames. That makes 102 frames after the click, the number the music test below waits in
  // one go.
  frames(100);
  EXPECT_EQ(active(), "Loading");
  EXPECT_EQ(object("Canvas/LoadingText").getComponent<Text>()->text, "Loading...100%");
  frames(2);
  EXPECT_EQ(active(), "Main");
}

TEST_F(StartSceneTest, TheBoardGamePlaysTheStartScreensTableTrackNotASecondOne) {
  const AudioClipPtr startTrack = object("Sounds").getComponent<AudioSource>()->clip;
  ASSERT_TRUE(startTrack);
  clickButton("Canvas/StartButton");
  frames(102);
  ASSERT_EQ(active(), "Main");
  EXPECT_EQ(object("Music").getComponent<MusicCtr>()->Bgm, startTrack);
}

// The second control asks how to play; the answer opens the auto-battler at
// once, played that way, and is marked the next time.
TEST_F(StartSceneTest, TheSecondControlAsksEndlessOrLadderAndKeepsTheAnswer) {
  EXPECT_EQ(object("Canvas/AutoBattlerButton").getComponent<Button>()->label(), "Auto-Battler");
  EXPECT_EQ(eng().world().findByPath("Overlay/WayChooser/Endless/Last")->name(), "Last");
  clickButton("Canvas/AutoBattlerButton");
  frames(1);
  EXPECT_EQ(active(), "Start");
  ASSERT_TRUE(object("Overlay/WayChooser").activeSelf());
  clickButton("Overlay/WayChooser/Ladder");
  EXPECT_EQ(active(), "AutoBattler");
  EXPECT_EQ(services::GameSettings::current().battleWay, services::BattleWay::Ladder);
  EXPECT_NE(eng().world().findByPath("Canvas/Ladder Panel"), nullptr);
  eng().scenes().loadNow(0);
  frames(1);
  EXPECT_NE(eng().world().findByPath("Overlay/WayChooser/Ladder/Last"), nullptr);
  EXPECT_EQ(eng().world().findByPath("Overlay/WayChooser/Endless/Last"), nullptr);
  // Back closes the question and stays on the start screen.
  clickButton("Canvas/AutoBattlerButton");
  frames(1);
  goBack(eng(), true);
  frames(1);
  EXPECT_FALSE(object("Overlay/WayChooser").activeSelf());
  EXPECT_EQ(active(), "Start");
  // The settings are shared by the whole process, so the Ladder choice would otherwise carry over
  // into later tests.
  services::GameSettings::apply({});
}

TEST_F(StartSceneTest, OnATallScreenTheControlsStackAndTheTableStaysInView) {
  Screen::set({720.0f, 1280.0f});
  frames(2);  // the layout follows in one frame, the canvas fits it in the next
  auto centre = [&](const std::string& path) {
    return dynamic_cast<RectTransform&>(object(path).transform()).screenCenter();
  };
  // 360 is the middle of the 720 wide screen. Screen y grows upwards, so the control with the
  // larger y is the one on top.
  glm::vec2 start = centre("Canvas/StartButton"), autoBattler = centre("Canvas/AutoBattlerButton");
  EXPECT_FLOAT_EQ(start.x, 360.0f);
  EXPECT_FLOAT_EQ(autoBattler.x, 360.0f);
  EXPECT_GT(start.y, autoBattler.y + 150.0f) << "one above the other, not overlapping";
  for (const char* prop : {"Urn", "Battle", "Monster"}) {
    glm::vec3 at = Camera::main()->worldToScreenPoint(object(prop).transform().position());
    EXPECT_TRUE(at.x > 0.0f && at.x < 720.0f && at.y > 0.0f && at.y < 1280.0f) << prop;
  }
  clickAt(autoBattler);
  frames(1);
  // The question's two answers stack too, each a whole card on the screen.
  for (const char* way : {"Overlay/WayChooser/Endless", "Overlay/WayChooser/Ladder"}) {
    glm::vec2 min, max;
    dynamic_cast<RectTransform&>(object(way).transform()).screenRect(min, max);
    EXPECT_TRUE(min.x >= 0.0f && max.x <= 720.0f && min.y >= 0.0f && max.y <= 1280.0f) << way;
  }
  EXPECT_GT(centre("Overlay/WayChooser/Endless").y, centre("Overlay/WayChooser/Ladder").y + 400.0f);
  clickButton("Overlay/WayChooser/Endless");
  EXPECT_EQ(active(), "AutoBattler");
}

TEST_F(StartSceneTest, PressingTheMonsterPlaysItsActionsInTurnAndItReturnsToIdle) {
  auto* monster = object("Monster").getComponent<MonsterAnimation>();
  auto* animator = object("Monster").getComponent<Animator>();
  for (int i = 0; i < kMonsterActingCount; ++i)
    EXPECT_TRUE(animator->hasState(MonsterAnimation::StateName(static_cast<MonsterActing>(i))));
  EXPECT_EQ(animator->currentState(), "idle");

  pressMonster();
  EXPECT_EQ(animator->currentState(), "attack");
  // This press comes while the attack is still playing and moves on to the next action without
  // waiting for its end.
  pressMonster();
  EXPECT_EQ(animator->currentState(), "attack-bow");
  seconds(1.1);
  EXPECT_EQ(animator->currentState(), "idle") << "the clip's end brings it back";
  EXPECT_EQ(monster->MonsterActing(), MonsterActing::Idle);
  EXPECT_FALSE(monster->IsDead);
}

TEST_F(StartSceneTest, EveryOtherActionMovesTheRigAndEnds) {
  auto* monster = object("Monster").getComponent<MonsterAnimation>();
  Transform& body = object("Monster/Body").transform();
  Transform& arm = object("Monster/Body/ArmR").transform();
  // The rest pose is copied before anything plays, since the transforms themselves will move. The
  // body's rotation is not copied: offRest measures it against zero.
  const glm::vec3 bodyAt = body.localPosition(), armAt = arm.localEulerAngles();
  auto offRest = [&] {
    return glm::length(body.localPosition() - bodyAt) > 0.01f || glm::length(body.localEulerAngles()) > 1.0f ||
           glm::length(arm.localEulerAngles() - armAt) > 5.0f;
  };
  for (int i = 0; i < kMonsterActingCount; ++i) {
    auto acting = static_cast<MonsterActing>(i);
    if (acting == MonsterActing::Idle) continue;
    monster->SetAnimation(acting);
    bool moved = false;
    // 300 frames at 60 a second are the 5 s named below. The loop leaves as soon as the action
    // gives way, and a single frame off rest counts as moved.
    for (int f = 0; f < 300 && monster->MonsterActing() == acting; ++f) {
      frames(1);
      moved = moved || offRest();
    }
    const char* state = MonsterAnimation::StateName(acting);
    EXPECT_TRUE(moved) << state;
    EXPECT_EQ(monster->MonsterActing(), MonsterActing::Idle) << state << " ends within 5 s";
  }
}

// History opens on the game whose run ended last, newest first, three rows a
// page on a wide screen; the other game's runs are a tab away.
TEST_F(StartSceneTest, HistoryOpensOnTheLatestRunsGameNewestFirstAPageAtATime) {
  // Gives the test a history of its own, with the process id keeping parallel runs apart. Being a
  // local object, it is undone even when object() throws: the clock first, then the prefs leave
  // the folder, and only then is it deleted.
  struct OwnFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ormund-history-panel-" + std::to_string(::getpid()));
    OwnFolder() { Prefs::open(dir.string()); }
    ~OwnFolder() {
      services::RunHistory::setClock(nullptr);
      Prefs::open("");
      std::filesystem::remove_all(dir);
    }
  } folder;
  auto at = [](std::int64_t t) { services::RunHistory::setClock([t] { return t; }); };
  using services::BattleStory;
  const auto endless = [](int rounds) {
    BattleStory s;
    s.rounds.assign(std::size_t(rounds), {BattleStory::Result::Won, 5, 0});
    return s;
  };
  services::BoardStory board;
  board.endYear = 5;
  board.power = {0, 10, 20, 30, 40};
  at(100);
  services::RunHistory::add(endless(1));
  at(200);
  services::RunHistory::add(board);
  // These end at 202, 203 and 204, later than the board run at 200, so the panel opens on the
  // auto-battler. With the run from 100 that makes four: page one shows 4, 3 and 2 rounds, page
  // two the last one, and the board run stays out of the total.
  for (int rounds = 2; rounds <= 4; ++rounds) {
    at(200 + rounds);
    services::RunHistory::add(endless(rounds));
  }
  auto shown = [&](int row) {
    return object("Overlay/History/Run " + std::to_string(row) + "/What").getComponent<Text>()->text;
  };
  auto page = [&] { return object("Overlay/History/Page").getComponent<Text>()->text; };

  clickButton("Overlay/HistoryButton");
  frames(1);
  EXPECT_EQ(shown(1), "Endless · 4 rounds, 4 won");
  EXPECT_EQ(shown(3), "Endless · 2 rounds, 2 won");
  EXPECT_FALSE(object("Overlay/History/Run 4").activeSelf());
  EXPECT_EQ(page(), "1–3 / 4");
  clickButton("Overlay/History/Older");
  frames(1);
  EXPECT_EQ(shown(1), "Endless · 1 round, 1 won");
  EXPECT_EQ(page(), "4–4 / 4");
  clickButton("Overlay/History/BoardTab");
  frames(1);
  EXPECT_EQ(shown(1), "第5年末灵力耗尽 · 难度0");
  EXPECT_FALSE(object("Overlay/History/Run 2").activeSelf());
}

// A script's first command comes before the start screen's first frame.
class StartScriptTest : public testing_support::HeadlessTest {
 protected:
  StartScriptTest() {
    eng().scenes().setBuildList(buildList());
    eng().scenes().loadNow(0);
  }
};

TEST_F(StartScriptTest, TheFirstCommandMeetsALaidOutScreen) {
  std::ostringstream out;
  // No frame has run yet, so the click can only land if the runner sees to the layout before its
  // first command. Its output is shown when the command fails.
  ScriptRunner runner(eng(), out);
  EXPECT_TRUE(runner.run("click Canvas/StartButton")) << out.str();
}

}  // namespace
}  // namespace Ormund
