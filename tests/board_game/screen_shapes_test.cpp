#include <map>

#include "board_game/draw_machine.h"
#include "engine/core/rect_transform.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/screen.h"
#include "engine/render/visuals.h"
#include "engine/ui/button.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {

using namespace Ormund;

// The scene on a desktop window, on a phone (long or not) and on a squarer
// upright window: every control and every cell of the largest board must be on
// screen and the press at its aim point must reach it, not something in front.
class ScreenShapesTest : public MainSceneTest, public ::testing::WithParamInterface<glm::vec2> {
 protected:
  void SetUp() override {
    engine::Screen::set(GetParam());
    loadMain();
  }

  void expectPressable(const std::vector<std::string>& paths) {
    // Keyed by path, so when two targets share a path the later one replaces the earlier.
    std::map<std::string, glm::vec2> targets;
    engine::Picking::forEachTarget([&](engine::GameObject& object, bool, glm::vec2 at) { targets[object.path()] = at; });
    for (const std::string& path : paths) {
      auto found = targets.find(path);
      if (found == targets.end()) {
        ADD_FAILURE() << path << " is off screen";
        // Without an aim point there is nothing to press, so the failure is recorded and the
        // remaining paths are still checked.
        continue;
      }
      engine::GameObject* hit = engine::Picking::pick(found->second).object;
      EXPECT_EQ(hit ? hit->path() : "nothing", path) << "pressing " << path;
    }
  }

  void expectInside(const std::string& path) {
    glm::vec2 min, max;
    // The path must name an existing UI object, because the result is dereferenced and cast to
    // RectTransform directly.
    static_cast<engine::RectTransform&>(eng().world().findByPath(path)->transform()).screenRect(min, max);
    glm::vec2 screen = engine::Screen::size();
    EXPECT_TRUE(min.x >= 0 && min.y >= 0 && max.x <= screen.x && max.y <= screen.y)
        << path << " spans " << min.x << "," << min.y << " to " << max.x << "," << max.y;
  }
};

TEST_P(ScreenShapesTest, EveryControlIsOnScreenAndPressable) {
  expectPressable({"Canvas/MainPanel/StartButton"});

  display().StartGame();
  seconds(1.0);
  // Read once: on a long phone the first-run help lies over the enemy, who waits at the far end.
  eng().world().findByPath("Overlay/Help/Skip")->getComponent<engine::Button>()->onClick.invoke();
  while (!board().CanGenerateNodesPositon_Map.empty()) board().GenerateNode();
  // The camera eases out to the grown board.
  seconds(0.5);
  // The enemy waits off the table until it comes for its toll.
  std::vector<std::string> controls = {"Bell", "Urn", "WoodenBox"};
  for (auto& slot : DrawCtr::Instance()->rewardCtrs) controls.push_back(slot->gameObject().path());
  for (auto& node : board().AllNodes) controls.push_back(node->gameObject().path());
  for (auto& chess : game().AllPrepareChess) controls.push_back(chess->gameObject().path());
  expectPressable(controls);
  for (const char* box : {"Canvas/Info", "Canvas/DescBox", "Canvas/Level"}) expectInside(box);

  PlayerAttributes::PA->SetHp(1);
  expectPressable({"Canvas/GameOverPanel/RestartButton", "Canvas/GameOverPanel/TitleButton"});
  display().ResetGame();
  PlayerAttributes::PA->SetHp(-4000);
  expectPressable({"Canvas/VictoryPanel/ContinueButton"});
}

// The toll floats up while the enemy lunges toward the table: it must stay
// readable, clear of every part of the enemy, and the enemy must not stand
// hidden under the description box, on every shape.
TEST_P(ScreenShapesTest, TheTollFloatsClearOfTheLungingEnemy) {
  display().StartGame();
  seconds(1.0);
  PlayerAttributes::PA->SetHp(-200);
  seconds(1.5);
  engine::Camera& camera = *engine::Camera::main();
  auto onScreen = [&](glm::vec3 world) { return glm::vec2(camera.worldToScreenPoint(world)); };
  // As the bell's line does when the bell is pressed.
  display().SetDesc("【破损仙铃】");
  EnemyCtr::Instance()->Attack();
  int framesWithToll = 0;
  for (int frame = 0; frame < 50; ++frame) {
    frames(1);
    engine::GameObject& descBox = *eng().world().findByPath("Canvas/DescBox");
    if (eng().world().findByPath("Enemy/Body")->activeInHierarchy() && descBox.activeInHierarchy()) {
      glm::vec2 centre = onScreen(eng().world().findByPath("Enemy")->getComponent<engine::Collider>()->worldCenter());
      glm::vec2 min, max;
      static_cast<engine::RectTransform&>(descBox.transform()).screenRect(min, max);
      EXPECT_FALSE(glm::all(glm::greaterThanEqual(centre, min)) && glm::all(glm::lessThanEqual(centre, max)))
          << "frame " << frame << ": the enemy stands under the description box";
    }
    glm::vec2 low(1e9f), high(-1e9f);
    for (auto* part : eng().world().findByPath("Enemy")->getComponentsInChildren<engine::MeshRenderer>()) {
      if (!part->gameObject().activeInHierarchy()) continue;
      glm::mat4 toWorld = part->transform().localToWorld();
      for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 local(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        glm::vec2 at = onScreen(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
        low = glm::min(low, at);
        high = glm::max(high, at);
      }
    }
    for (auto* number : eng().world().findByPath("PowerChanges")->getComponentsInChildren<engine::TextMesh>()) {
      if (!number->gameObject().activeInHierarchy() || number->text != "-25") continue;
      ++framesWithToll;
      // Half the width and height of "-25" on screen, and a little air.
      const glm::vec2 reach(40.0f, 20.0f);
      glm::vec2 at = onScreen(number->transform().position());
      const bool clear = at.x + reach.x < low.x || at.x - reach.x > high.x || at.y + reach.y < low.y ||
                         at.y - reach.y > high.y;
      EXPECT_TRUE(clear) << "frame " << frame << ": the toll at " << at.x << "," << at.y << " meets the enemy's "
                         << low.x << "," << low.y << " to " << high.x << "," << high.y;
    }
  }
  EXPECT_GT(framesWithToll, 10);
}

// A phone draws the box's slots closer, and sideways stands them in rows:
// pieces resting in the box follow their slots when the screen turns, any way.
TEST_F(MainSceneTest, PiecesInTheBoxFollowTheirSlotsWhenTheScreenTurns) {
  engine::Screen::set({1280.0f, 720.0f});
  loadMain();
  display().StartGame();
  seconds(2.0);
  ASSERT_FALSE(game().AllPrepareChess.empty());
  for (glm::vec2 screen : {glm::vec2(720.0f, 1280.0f), glm::vec2(2532.0f, 1170.0f), glm::vec2(1280.0f, 720.0f),
                           glm::vec2(2532.0f, 1170.0f), glm::vec2(720.0f, 1280.0f)}) {
    engine::Screen::set(screen);
    frames(2);
    for (const auto& chess : game().AllPrepareChess) {
      const glm::vec3 slot = game().AllPrepareGrid.at(std::size_t(chess->PG)).position_Transform->position();
      EXPECT_NEAR(chess->transform().position().x, slot.x, 1e-3f) << screen.x << "x" << screen.y;
      EXPECT_NEAR(chess->transform().position().z, slot.z, 1e-3f) << screen.x << "x" << screen.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Values(glm::vec2(1280, 720), glm::vec2(720, 1280), glm::vec2(1080, 2400),
                                           glm::vec2(900, 1000), glm::vec2(2532, 1170)),
                         [](const auto& info) {
                           if (info.param.x > 2.0f * info.param.y) return "SidewaysPhone";
                           if (info.param.x > info.param.y) return "Desktop";
                           return info.param.y > 2.0f * info.param.x ? "LongPhone"
                                  : info.param.y > 1.5f * info.param.x ? "Phone"
                                                                       : "UprightWindow";
                         });

}  // namespace board_tests
