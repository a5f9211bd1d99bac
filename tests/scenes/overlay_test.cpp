#include <cmath>
#include <fstream>
#include <regex>

#include "auto_battler/game_manager.h"
#include "auto_battler/user_interface_manager.h"
#include "board_game/checkerboard.h"
#include "board_game/game_mgr.h"
#include "board_game/life_attributes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/picking.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shown_text.h"
#include "scenes/runs/runs.h"
#include "tests/scenes/overlay_fixture.h"

namespace overlay_tests {

TEST_F(OverlayTest, SettingsChangedInThePanelAreSavedAndAppliedAfterARestart) {
  open("AutoBattler");
  skipHelp();
  run("click Overlay/PauseButton\nclick Overlay/PauseMenu/Settings\n"
      "click Overlay/Settings/SoundEffects/Toggle\n"
      "click Overlay/Settings/MusicVolume/Down\nclick Overlay/Settings/MusicVolume/Down\n"
      "click Overlay/Settings/MusicVolume/Down\n"
      "click Overlay/Settings/MasterVolume/Down\nclick Overlay/Settings/MasterVolume/Down\n"
      "click Overlay/Settings/MasterVolume/Down\nclick Overlay/Settings/MasterVolume/Down\n"
      "click Overlay/Settings/FightSpeed/Toggle\nclick Overlay/Settings/FightSpeed/Toggle\n"
      "click Overlay/Settings/FloatingNumbers/Toggle\nclick Overlay/Settings/Language/Toggle\n"
      "click Overlay/Settings/Quality/Toggle\nclick Overlay/Settings/Quality/Toggle");
  const nlohmann::json expected = {{"soundEffects", false},    {"musicVolume", 70}, {"masterVolume", 60},
                                   {"fightSpeed", 4},          {"language", "zh"},  {"askBeforeYear", true},
                                   {"floatingNumbers", false}, {"quality", "low"},       {"battleWay", "endless"}};
  EXPECT_EQ(state()["settings"], expected);
  // Applied at once, before any restart.
  EXPECT_EQ(engine::shownText("Start Round"), "开始回合");
  EXPECT_FLOAT_EQ(audio_.masterVolume(), 0.6f);

  restart();
  audio_.clear();
  open("Start");
  EXPECT_EQ(state()["settings"], expected);
  EXPECT_FLOAT_EQ(audio_.masterVolume(), 0.6f);
  EXPECT_FLOAT_EQ(engine::AudioSource::channelVolume(false), 0.0f);
  // The start screen's music plays at its own volume times the music volume.
  ASSERT_FALSE(audio_.played().empty());
  EXPECT_NEAR(audio_.played().front().volume, 0.3f * 0.7f, 1e-5f);
  run("click Overlay/SettingsButton");
  EXPECT_EQ(engine::shownText("Music volume"), "音乐音量");
  // Sound effects off: the control's click is not played.
  EXPECT_EQ(audio_.played().size(), 1u);
}

TEST_F(OverlayTest, LosingFocusPausesTheGameAndSilencesItAndComingBackStaysPaused) {
  open("Main");
  run("click Canvas/MainPanel/StartButton\nframes 30");
  skipHelp();
  run("focus lost");
  EXPECT_EQ(dialog(), "pause");
  EXPECT_TRUE(state()["paused"]);
  EXPECT_FLOAT_EQ(audio_.masterVolume(), 0.0f);
  const double frozen = engine::Time::time();
  run("frames 30");
  EXPECT_EQ(engine::Time::time(), frozen);

  run("focus gained");
  EXPECT_EQ(dialog(), "pause");
  EXPECT_TRUE(state()["paused"]);
  EXPECT_FLOAT_EQ(audio_.masterVolume(), 1.0f);
  // Input still reaches the menu while the game stands still.
  run("click Overlay/PauseMenu/Resume\nframes 10");
  EXPECT_FALSE(state()["paused"]);
  EXPECT_GT(engine::Time::time(), frozen);
}

TEST_F(OverlayTest, LeavingAsksFirstOnlyWhileARunIsUnderWay) {
  struct Case {
    const char* scene;
    const char* before;
    bool asks;
  };
  const Case cases[] = {
      {"Main", "frames 1", false},
      {"Main", "click Canvas/MainPanel/StartButton", true},
      {"AutoBattler", "frames 1", false},
      {"AutoBattler", "click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " after: " + c.before);
    open(c.scene);
    run(c.before);
    skipHelp();
    run("click Overlay/PauseButton\nclick Overlay/PauseMenu/Leave\nframes 2");
    if (!c.asks) {
      EXPECT_EQ(eng().scenes().activeScene(), "Start");
      continue;
    }
    EXPECT_EQ(dialog(), "confirm_leave");
    run("click Overlay/Confirm/No");
    EXPECT_EQ(dialog(), "pause");
    EXPECT_EQ(eng().scenes().activeScene(), c.scene);
    run("click Overlay/PauseMenu/Leave\nclick Overlay/Confirm/Yes\nframes 2");
    // The auto-battler tells what the run came to before it goes.
    if (std::string(c.scene) == "AutoBattler") {
      EXPECT_EQ(dialog(), "summary");
      EXPECT_EQ(eng().scenes().activeScene(), c.scene);
      run("click Overlay/Summary/Panel/Continue\nframes 2");
    }
    EXPECT_EQ(eng().scenes().activeScene(), "Start");
    EXPECT_FALSE(eng().paused());
  }
}

TEST_F(OverlayTest, BackTogglesThePauseMenuAndTheStartScreenAsksBeforeQuitting) {
  open("AutoBattler");
  skipHelp();
  run("key Escape");
  EXPECT_EQ(dialog(), "pause");
  run("click Overlay/PauseMenu/Settings\nkey Back");
  EXPECT_EQ(dialog(), "pause");
  run("key Back");
  EXPECT_EQ(dialog(), "none");
  EXPECT_FALSE(state()["paused"]);

  open("Start");
  run("key Back");
  EXPECT_EQ(dialog(), "confirm_quit");
  run("key Escape");
  EXPECT_EQ(dialog(), "none");
  EXPECT_FALSE(eng().finished());
  run("key Escape\nclick Overlay/Confirm/Yes");
  EXPECT_TRUE(eng().finished());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);
}

// A page is closed by its browser: there, back on the start screen asks
// nothing and ends nothing, while a game still pauses.
TEST_F(OverlayTest, WhereTheProgramCannotQuitBackOnTheStartScreenDoesNothing) {
  eng().onBack = [this] { Ormund::goBack(eng(), false); };
  open("Start");
  run("key Back\nkey Escape");
  EXPECT_EQ(dialog(), "none");
  EXPECT_FALSE(eng().finished());
  open("AutoBattler");
  skipHelp();
  run("key Back");
  EXPECT_EQ(dialog(), "pause");
}

// Back always answers: over a help step it closes the help, and then it opens
// the pause menu; the help stays closed until asked for again.
TEST_F(OverlayTest, BackClosesAHelpStepThenOpensThePauseMenu) {
  struct Case {
    const char* scene;
    const char* toPlay;
    const char* key;
  };
  for (const Case& c : {Case{"AutoBattler", "", "Escape"}, Case{"Main", "click Canvas/MainPanel/StartButton\nframes 2", "Back"}}) {
    SCOPED_TRACE(c.scene);
    restart();
    open(c.scene);
    if (*c.toPlay) run(c.toPlay);
    ASSERT_EQ(dialog(), "help");
    run(std::string("key ") + c.key);
    EXPECT_EQ(dialog(), "none");
    run("frames 30");
    EXPECT_EQ(dialog(), "none") << "the help does not come back by itself";
    run(std::string("key ") + c.key);
    EXPECT_EQ(dialog(), "pause");
  }
}

TEST_F(OverlayTest, FirstRunHelpWaitsForTheGameIsSkippableRememberedAndReopenable) {
  open("Main");
  EXPECT_EQ(dialog(), "none");  // not over the title
  run("click Canvas/MainPanel/StartButton\nframes 2");
  EXPECT_EQ(dialog(), "help");
  run("click Overlay/Help/Next");
  EXPECT_EQ(engine::shownText("2 / 6"), "2 / 6");
  skipHelp();
  EXPECT_EQ(dialog(), "none");

  restart();
  open("Main");
  run("click Canvas/MainPanel/StartButton\nframes 2");
  EXPECT_EQ(dialog(), "none");
  run("click Overlay/PauseButton\nclick Overlay/PauseMenu/Help");
  EXPECT_EQ(dialog(), "help");
  EXPECT_FALSE(state()["paused"]);  // the help points at a game that can be played
  open("AutoBattler");
  EXPECT_EQ(dialog(), "help");  // each game has its own
}

// A fight is the same fight at any speed: each step is as long as at x1. The
// result that follows stays long enough to read, whatever the speed.
TEST_F(OverlayTest, AFightAtFourTimesSpeedEndsAsAtOneInAQuarterOfTheFrames) {
  struct Outcome {
    nlohmann::json player, enemy;
    int frames = 0;
    int resultFrames = 0;
  };
  auto fight = [&](int speed) {
    restart();
    engine::Random::seed(7);
    services::Settings s = services::GameSettings::current();
    s.fightSpeed = speed;
    services::GameSettings::apply(s);
    open("AutoBattler");
    skipHelp();
    run("click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0\"\n"
        "drag \"Bench/Bench Tile 0\" \"Chess Board/Player Tile 3 Position: (3, 0)\"\n"
        "click \"Canvas/Start Round Button\"");
    Outcome o;
    Ormund::GameManager& game = *Ormund::GameManager::Instance();
    while (!game.RoundIsEnding() && o.frames < 60 * 120) {
      frames(1);
      ++o.frames;
    }
    EXPECT_TRUE(game.RoundIsEnding());
    nlohmann::json now = state();
    o.player = now["activePlayer"];
    o.enemy = now["activeEnemy"];
    Ormund::MenuObject& result = Ormund::UserInterfaceManager::Instance()->WinnerMessagePanel();
    for (int f = 0; f < 60 * 10 && (game.InCombat() || result.isActive); ++f) {
      frames(1);
      o.resultFrames += result.isActive ? 1 : 0;
    }
    return o;
  };
  Outcome once = fight(1);
  Outcome fast = fight(4);
  EXPECT_EQ(fast.player, once.player);
  EXPECT_EQ(fast.enemy, once.enemy);
  EXPECT_TRUE(once.player.empty() != once.enemy.empty());
  EXPECT_NEAR(fast.frames, once.frames / 4.0, 2.0);
  // Frames of 1/60 s: at least 1.5 s on screen.
  EXPECT_GE(once.resultFrames, 90);
  EXPECT_GE(fast.resultFrames, 90);
}

// A saved run watched at a pace says so as it begins and again when the
// watcher presses what would be a move; once it ends the game is theirs.
TEST_F(OverlayTest, AWatchedRunSaysSoAndTellsThatPressesWaitForItsEnd) {
  open("AutoBattler");
  skipHelp();
  run("click \"Canvas/Start Round Button\"\nwait 8");
  Ormund::runs::NextRun next;
  next.kind = Ormund::runs::NextRun::Kind::Watch;
  next.speed = 1;
  next.record = eng().runs().record();
  Ormund::runs::setNext(next);
  open("AutoBattler");
  engine::GameObject* notice = engine::World::current().findByPath("Overlay/WatchNotice");
  ASSERT_NE(notice, nullptr);
  const engine::Text& line = *notice->transform().find("Text")->gameObject().getComponent<engine::Text>();
  const auto told = [&] { return notice->activeSelf() ? line.text : ""; };
  EXPECT_EQ(told(), "Watching a saved run: it is yours to play once it ends.");
  run("wait 6");
  EXPECT_EQ(told(), "");
  run("click \"Canvas/Reroll Button\"");
  EXPECT_NE(told(), "");
  ASSERT_TRUE(eng().runs().playing());
  for (int frame = 0; frame < 60 * 30 && eng().runs().playing(); ++frame) frames(1);
  EXPECT_FALSE(eng().runs().playing());
  frames(1);
  EXPECT_EQ(told(), "");
}

// Every text a game shows while it is played, on every panel from the title to
// the end of a run, has its translation in the data files.
TEST_F(OverlayTest, EveryShownTextHasItsTranslation) {
  struct Case {
    const char* scene;
    services::Language language;
    const char* script;
    std::regex untranslated;
    services::BattleWay way = services::BattleWay::Endless;
    int least = 100;  // texts the walk must see, so that it went where it should
  };
  const std::regex chinese("[\\xe3-\\xe9][\\x80-\\xbf]{2}|\\xef\\xbc[\\x80-\\xbf]"), english("[A-Za-z]{2,}");
  // "{lose}" and "{win}" end the board game's run at once.
  const Case cases[] = {
      {"Main", services::Language::English,
       "texts\nclick Canvas/MainPanel/StartButton\nwait 2\n"
       "texts\nclick Overlay/Help/Next\ntexts\nclick Overlay/Help/Next\ntexts\nclick Overlay/Help/Next\ntexts\n"
       "click Overlay/Help/Next\ntexts\nclick Overlay/Help/Next\ntexts\nclick Overlay/Help/Next\n"
       "hover {piece}\ntexts\nclick {piece}\nclick \"Board/Cell 0,0\"\nhover Bell\ntexts\nhover Urn\ntexts\n"
       "hover WoodenBox\ntexts\nhover Canvas/Level\ntexts\nhover Enemy\ntexts\nclick Bell\ntexts\n"
       "click Overlay/Question/DontAsk\ntexts\nclick Overlay/Question/Yes\nwait 4\n"
       "hover \"DrawMachine/Body/RewardSlot 1\"\ntexts\nclick Overlay/PauseButton\ntexts\n"
       "click Overlay/PauseMenu/Settings\ntexts\nclick Overlay/Settings/Close\nclick Overlay/PauseMenu/Leave\ntexts\n"
       "click Overlay/Confirm/No\nclick Overlay/PauseMenu/Resume\n"
       "{lose}\nwait 1\ntexts\nclick Canvas/GameOverPanel/RestartButton\nwait 1\n"
       "{win}\nwait 1\ntexts\nclick Canvas/VictoryPanel/ContinueButton\nwait 1\n"
       "{lose}\nwait 1\nclick Canvas/GameOverPanel/TitleButton\ntexts\n"
       "click Overlay/PauseButton\nclick Overlay/PauseMenu/Leave\nwait 1\ntexts",
       std::regex("[\\xe3-\\xe9][\\x80-\\xbf]{2}|\\xef\\xbc[\\x80-\\xbf]")},
      {"AutoBattler", services::Language::Chinese,
       "texts\nclick Overlay/Help/Next\ntexts\nclick Overlay/Help/Skip\n"
       "click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0\"\nclick \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 2\"\n"
       "hover \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 1\"\ntexts\n"
       "drag \"Bench/Bench Tile 0\" \"Chess Board/Player Tile 3 Position: (3, 0)\"\n"
       "click \"Chess Board/Player Tile 3 Position: (3, 0)\"\ntexts\nhover {synergy}\ntexts\n"
       "click \"Canvas/Start Round Button\"\nwait 30\ntexts\nclick Overlay/PauseButton\ntexts\n"
       "click Overlay/PauseMenu/Leave\ntexts\nclick Overlay/Confirm/Yes\ntexts",
       std::regex("[A-Za-z]{2,}")},
      // The Ladder's health and the loss under the result, its summary.
      {"AutoBattler", services::Language::Chinese,
       "texts\nclick \"Canvas/Start Round Button\"\nwait 2\ntexts\nwait 3\n"
       "click Overlay/PauseButton\nclick Overlay/PauseMenu/Leave\nclick Overlay/Confirm/Yes\ntexts",
       english, services::BattleWay::Ladder, 60},
      // The way chooser and the history of both games, which the runs above filled.
      {"Start", services::Language::Chinese,
       "click Canvas/AutoBattlerButton\ntexts\nclick Overlay/WayChooser/Close\nclick Overlay/HistoryButton\ntexts\n"
       "click Overlay/History/BattleTab\ntexts",
       english, services::BattleWay::Endless, 60},
      {"Start", services::Language::English,
       "click Canvas/AutoBattlerButton\ntexts\nclick Overlay/WayChooser/Close\nclick Overlay/HistoryButton\ntexts\n"
       "click Overlay/History/BattleTab\ntexts",
       chinese, services::BattleWay::Endless, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    restart();
    services::Settings s;
    s.language = c.language;
    s.battleWay = c.way;
    services::GameSettings::apply(s);
    open(c.scene);
    std::istringstream lines(c.script);
    std::string shown;
    for (std::string line; std::getline(lines, line);) {
      if (line == "{lose}" || line == "{win}") {
        Ormund::PlayerAttributes& power = *Ormund::PlayerAttributes::PA;
        const int goal = Ormund::GameMgr::Instance()->VictoryPower();
        power.SetHp(line == "{lose}" ? power.Hp + 1 : power.Hp - goal - 1);
        continue;
      }
      // A piece in the wooden box, whichever was drawn.
      if (auto at = line.find("{piece}"); at != std::string::npos) {
        shown += out_.str();
        out_.str("");
        line.replace(at, 7, "\"" + state()["prepare"][0]["path"].get<std::string>() + "\"");
      }
      // The first synergy the fielded unit shows, whichever it was.
      if (auto at = line.find("{synergy}"); at != std::string::npos) {
        const engine::Transform* panel = &eng().world().findByPath("Canvas/Synergy Panel")->transform();
        std::string widget;
        for (int i = 0; i < panel->childCount() && widget.empty(); ++i)
          if (panel->child(i)->gameObject().activeSelf()) widget = panel->child(i)->gameObject().path();
        line.replace(at, 9, "\"" + widget + "\"");
      }
      ASSERT_TRUE(runner_->run(line)) << line << "\n" << out_.str();
    }
    std::istringstream printed(shown + out_.str());
    out_.str("");
    int texts = 0;
    for (std::string line; std::getline(printed, line);) {
      if (line.empty() || line[0] != '{') continue;
      nlohmann::json entry = nlohmann::json::parse(line);
      if (!entry.contains("text")) continue;
      std::string text = entry["text"];
      ++texts;
      // The pause control's sign and the game's name are the same in both languages.
      if (text == "II" || text == "ormund") continue;
      EXPECT_FALSE(std::regex_search(text, c.untranslated)) << entry["path"] << ": " << text;
    }
    EXPECT_GT(texts, c.least);
  }
}

}  // namespace overlay_tests

namespace overlay_tests {

// A finger finds every overlay control: 96 pixels (48 dp at 2x) on a phone held
// either way, in every dialog.
TEST_F(OverlayTest, EveryOverlayControlIsAFingerWideOnBothPhoneShapes) {
  for (glm::vec2 screen : {glm::vec2(720.0f, 1280.0f), glm::vec2(1280.0f, 720.0f)}) {
    restart(screen);
    open("AutoBattler");
    int checked = 0;
    auto measure = [&] {
      eng().layoutInterface();
      for (auto* button : eng().world().findObjectsOfType<engine::Button>()) {
        if (button->gameObject().path().rfind("Overlay/", 0) != 0) continue;
        glm::vec2 min, max;
        static_cast<engine::RectTransform&>(button->transform()).screenRect(min, max);
        EXPECT_GE(std::min(max.x - min.x, max.y - min.y), 96.0f - 0.5f)
            << button->gameObject().path() << " at " << screen.x << "x" << screen.y;
        ++checked;
      }
    };
    measure();  // the pause control and the help
    run("click Overlay/PauseButton");
    measure();
    run("click Overlay/PauseMenu/Settings");
    measure();
    run("click Overlay/Settings/Close\nclick Overlay/PauseMenu/Leave");
    if (dialog() == "confirm_leave") measure();
    EXPECT_GT(checked, 10);
  }
}

}  // namespace overlay_tests

namespace overlay_tests {

namespace {

// How far a finger can stray from an object's aim point, across and up, and
// still press that object rather than a neighbour or nothing.
glm::vec2 reach(engine::GameObject& object) {
  glm::vec2 centre;
  if (!engine::Picking::aimPoint(object, centre)) return glm::vec2(0.0f);
  auto span = [&](glm::vec2 step) {
    float total = 0.0f;
    for (float sign : {-1.0f, 1.0f})
      for (float d = 0.5f; d < 400.0f && engine::Picking::pick(centre + sign * d * step).object == &object; d += 1.0f)
        total += 1.0f;
    return total;
  };
  return {span({1.0f, 0.0f}), span({0.0f, 1.0f})};
}

std::vector<engine::GameObject*> objectsNamed(const std::string& prefix) {
  std::vector<engine::GameObject*> found;
  for (auto* t : engine::World::current().findObjectsOfType<engine::Transform>())
    if (t->gameObject().activeInHierarchy() && t->gameObject().path().rfind(prefix, 0) == 0 &&
        t->gameObject().path().find('/', prefix.size()) == std::string::npos)
      found.push_back(&t->gameObject());
  return found;
}

// Screen distance to the nearest object of the group across (x) and up (y):
// a touch area may grow only until it meets its neighbour's.
glm::vec2 spacing(engine::GameObject& object, const std::vector<engine::GameObject*>& group) {
  glm::vec2 nearest(1e9f), at, other;
  engine::Picking::aimPoint(object, at);
  for (engine::GameObject* o : group) {
    if (o == &object || !engine::Picking::aimPoint(*o, other)) continue;
    glm::vec2 d = glm::abs(other - at);
    if (d.y < d.x * 0.5f) nearest.x = std::min(nearest.x, d.x);
    if (d.x < d.y * 0.5f) nearest.y = std::min(nearest.y, d.y);
  }
  return nearest;
}

}  // namespace

// Pieces in the box, cells of the largest board, offers, the bell, shop cards, tiles and controls:
// a finger wide on a phone held either way, or, where neighbours are closer
// than that, as wide as the spacing lets them be. Held upright, a phone gives
// each its own floor: a finger, or for the auto-battler's tiles (eight to 720
// px) and the board game's cells (nine rows a board can grow to, under the
// top panels) what the width and height leave.
TEST_F(OverlayTest, EveryPieceTileAndControlOfTheGamesIsAFingerWideOnBothPhoneShapes) {
  struct Target {
    std::string scene, prefix;
    glm::vec2 upright{96.0f};
    // A wide screen looks at the auto-battler's board from lower, so that a
    // figure stands tall on its tile: the bench's touch area shows shallower.
    glm::vec2 sideways{96.0f};
  };
  const std::vector<Target> targets = {
      {"AutoBattler", "Canvas/Shop Menu/Shop Slot Grid/Shop Slot "},
      {"AutoBattler", "Bench/Bench Tile ", {82.0f, 96.0f}, {96.0f, 72.0f}},
      {"AutoBattler", "Canvas/Start Round Button"},
      {"AutoBattler", "Canvas/Reroll Button"},
      {"AutoBattler", "Canvas/Buy Experience Button"},
      {"AutoBattler", "Canvas/Shop Button"},
      // Upright, the rows under the synergies and the pause control are the board's alone.
      {"AutoBattler", "Chess Board/Player Tile ", {82.0f, 74.0f}},
      {"Main", "Bell"},
      {"Main", "Board/Cell ", {66.0f, 58.0f}},
      {"Main", "Piece "},
      {"Main", "DrawMachine/Body/RewardSlot "},
  };
  for (glm::vec2 screen : {glm::vec2(720.0f, 1280.0f), glm::vec2(1280.0f, 720.0f)}) {
    const bool upright = screen.y > screen.x;
    std::string scene;
    for (const Target& target : targets) {
      if (target.scene != scene) {
        restart(screen);
        open(scene = target.scene);
        skipHelp();
        if (scene == "Main") {
          run("click Canvas/MainPanel/StartButton\nframes 60");
          // The largest board a run can grow: every cell of the region.
          while (!Ormund::CheckerboardCTR::Instance()->CanGenerateNodesPositon_Map.empty())
            Ormund::CheckerboardCTR::Instance()->GenerateNode();
        }
        // The camera eases to what the scene frames: the grown board, the open shop.
        seconds(0.5);
        eng().layoutInterface();
      }
      SCOPED_TRACE(target.prefix);
      auto objects = objectsNamed(target.prefix);
      EXPECT_FALSE(objects.empty()) << target.prefix;
      // The group's closest spacing holds for all of it: a cell alone on its
      // row may get a neighbour as the board grows.
      glm::vec2 closest(1e9f);
      for (engine::GameObject* object : objects) closest = glm::min(closest, spacing(*object, objects));
      // Perspective narrows a far row below the closest spacing.
      const glm::vec2 least = upright ? target.upright : glm::min(target.sideways, closest * 0.9f - 1.0f);
      for (engine::GameObject* object : objects) {
        glm::vec2 r = reach(*object);
        EXPECT_TRUE(r.x >= least.x && r.y >= least.y)
            << object->path() << " at " << screen.x << "x" << screen.y << ": " << r.x << " x " << r.y << " px, needs " << least.x << " x " << least.y;
      }
    }
  }
}

}  // namespace overlay_tests

namespace overlay_tests {

// Every text a player can see is 12 dp or more: 24 px on a 2x phone held
// upright, 12 px on a 1x wide window, and 12 CSS px on the page's phones and
// tablet at their device pixel ratios.
TEST_F(OverlayTest, EveryVisibleTextIsTwelveDpOrMoreOnEveryShape) {
  struct Shape {
    glm::vec2 screen;
    float least;
  };
  for (Shape shape : {Shape{{720.0f, 1280.0f}, 24.0f}, Shape{{1280.0f, 720.0f}, 12.0f},
                      Shape{{1170.0f, 2532.0f}, 36.0f}, Shape{{2532.0f, 1170.0f}, 36.0f},
                      Shape{{1536.0f, 2048.0f}, 24.0f}}) {
    for (const char* scene : {"Start", "Main", "AutoBattler"}) {
      restart(shape.screen);
      open(scene);
      // A fielded unit shows its synergies and, clicked, the stats panel; a card pointed at tells its unit.
      if (std::string(scene) == "AutoBattler") {
        skipHelp();
        const std::string tile = "\"Chess Board/Player Tile 27 Position: (3, 3)\"";
        run("click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0\"\ndrag \"Bench/Bench Tile 0\" " + tile + "\nclick " + tile +
            "\nhover \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 1\"\nframes 2");
      }
      eng().layoutInterface();
      for (auto* canvas : engine::Canvas::active()) {
        if (canvas->worldSpace) continue;
        for (auto* text : canvas->gameObject().getComponentsInChildren<engine::Text>()) {
          if (!text->isActiveAndEnabled() || text->text.empty()) continue;
          const std::string path = text->gameObject().path();
          float shown = text->fontSize * canvas->scaleFactor();
          EXPECT_GE(shown, shape.least - 0.01f) << path << " in " << scene << " at "
                                                << shape.screen.x << "x" << shape.screen.y;
        }
      }
    }
  }
}

}  // namespace overlay_tests

namespace overlay_tests {

// A save that fails is shown once, in the player's language, and goes after a
// few seconds; saves failing again for the same reason show nothing more.
TEST_F(OverlayTest, AFailingSaveIsShownOnceInThePlayersLanguage) {
  std::ofstream(prefsDir_ / "file") << "not a folder";
  engine::Prefs::open((prefsDir_ / "file" / "ormund").string());
  open("Main");
  engine::GameObject* notice = eng().world().findByPath("Overlay/SaveNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->activeSelf());
  run("click Canvas/MainPanel/StartButton\nframes 2");  // the run is counted, and that save fails
  ASSERT_TRUE(notice->activeSelf());
  const std::string& text = eng().world().findByPath("Overlay/SaveNotice/Text")->getComponent<engine::Text>()->text;
  EXPECT_EQ(text, "progress cannot be saved: Not a directory");
  EXPECT_EQ(engine::shownText(text), "进度无法保存：存档路径不是文件夹");
  run("frames 500");
  EXPECT_FALSE(notice->activeSelf());
  skipHelp();
  run("click Overlay/PauseButton\nclick Overlay/PauseMenu/Settings\nclick Overlay/Settings/SoundEffects/Toggle\nframes 2");
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 1);
}

}  // namespace overlay_tests
