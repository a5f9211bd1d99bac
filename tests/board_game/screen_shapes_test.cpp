#include <map>

#include "board_game/draw_machine.h"
#include "engine/input/picking.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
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
    std::map<std::string, glm::vec2> targets;
    engine::Picking::forEachTarget([&](engine::GameObject& object, bool, glm::vec2 at) { targets[object.path()] = at; });
    for (const std::string& path : paths) {
      auto found = targets.find(path);
      if (found == targets.end()) {
        ADD_FAILURE() << path << " is off screen";
        continue;
      }
      engine::GameObject* hit = engine::Picking::pick(found->second).object;
      EXPECT_EQ(hit ? hit->path() : "nothing", path) << "pressing " << path;
    }
  }

  void expectInside(const std::string& path) {
    glm::vec2 min, max;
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
  std::vector<std::string> controls = {"Bell", "Urn", "WoodenBox", "Enemy"};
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

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Values(glm::vec2(1280, 720), glm::vec2(720, 1280), glm::vec2(1080, 2400),
                                           glm::vec2(900, 1000)),
                         [](const auto& info) {
                           if (info.param.x > info.param.y) return "Desktop";
                           return info.param.y > 2.0f * info.param.x ? "LongPhone"
                                  : info.param.y > 1.5f * info.param.x ? "Phone"
                                                                       : "UprightWindow";
                         });

}  // namespace board_tests
