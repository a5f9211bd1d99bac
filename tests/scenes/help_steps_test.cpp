// The first-run help follows the player: a step that asks for something goes
// on once it is done, and its frame holds what it names, whole on the screen,
// on a wide and a tall screen.
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/picking.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "tests/scenes/overlay_fixture.h"

namespace overlay_tests {
namespace {

class HelpStepsTest : public OverlayTest {
 protected:
  std::string counter() {
    eng().layoutInterface();
    return eng().world().findByPath("Overlay/Help/Counter")->getComponent<engine::Text>()->text;
  }
  // The frame holds the aim point of every object named and of none of the
  // others, and stays on the screen.
  void expectFramed(const std::vector<std::string>& paths, const std::vector<std::string>& others = {}) {
    frames(20);
    eng().layoutInterface();
    engine::GameObject* marker = eng().world().findByPath("Overlay/Marker");
    ASSERT_TRUE(marker && marker->activeInHierarchy()) << counter();
    glm::vec2 min, max;
    static_cast<engine::RectTransform&>(marker->transform()).screenRect(min, max);
    const glm::vec2 screen = engine::Screen::size();
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(min, glm::vec2(0.0f))) && glm::all(glm::lessThanEqual(max, screen)))
        << counter() << ": the frame leaves the screen";
    auto framed = [&](const std::string& path) {
      engine::GameObject* object = eng().world().findByPath(path);
      glm::vec2 at(-1.0f);
      EXPECT_TRUE(object && engine::Picking::aimPoint(*object, at)) << path;
      return glm::all(glm::greaterThan(at, min)) && glm::all(glm::lessThan(at, max));
    };
    for (const std::string& path : paths) EXPECT_TRUE(framed(path)) << counter() << ": " << path << " outside the frame";
    for (const std::string& path : others) EXPECT_FALSE(framed(path)) << counter() << ": " << path << " framed too";
  }
};

TEST_F(HelpStepsTest, BoardGameStepsGoOnAsThePlayerPlaysAndFrameWhatTheyName) {
  for (glm::vec2 shape : {glm::vec2(1280.0f, 720.0f), glm::vec2(720.0f, 1280.0f)}) {
    SCOPED_TRACE(shape.x);
    restart(shape);
    open("Main");
    run("click Canvas/MainPanel/StartButton\nwait 1");
    ASSERT_EQ(counter(), "1 / 6");
    const std::string piece = state()["prepare"][0]["path"];
    expectFramed({piece});
    run("click \"" + piece + "\"\nframes 2");
    EXPECT_EQ(counter(), "2 / 6");
    expectFramed({"Board/Cell 0,0"});
    run("click \"Board/Cell 0,0\"\nframes 2");
    EXPECT_EQ(counter(), "3 / 6");
    expectFramed({"Bell"});
    run("click Bell\nclick Overlay/Question/Yes\nframes 2");
    EXPECT_EQ(counter(), "4 / 6");
    run("wait 3");
    expectFramed({"DrawMachine/Body/RewardSlot 1", "DrawMachine/Body/RewardSlot 3"});
    run("click \"DrawMachine/Body/RewardSlot 2\"\nframes 2");
    EXPECT_EQ(counter(), "5 / 6");
    // The toll line, not the goal above it.
    expectFramed({"Canvas/Info/Demand"}, {"Canvas/Info/Goal"});
    run("frames 60");
    EXPECT_EQ(counter(), "5 / 6") << "a step that only tells waits for Next";
  }
}

TEST_F(HelpStepsTest, AutoBattlerStepsGoOnAsThePlayerPlaysAndFrameWhatTheyName) {
  for (glm::vec2 shape : {glm::vec2(1280.0f, 720.0f), glm::vec2(720.0f, 1280.0f)}) {
    SCOPED_TRACE(shape.x);
    restart(shape);
    open("AutoBattler");
    ASSERT_EQ(counter(), "1 / 5");
    expectFramed({"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0", "Canvas/Shop Menu/Shop Slot Grid/Shop Slot 4"});
    run("click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0\"\nframes 2");
    EXPECT_EQ(counter(), "2 / 5");
    // The player's half of the board, where the unit goes, not the bench it comes from.
    expectFramed({"Chess Board/Player Tile 0 Position: (0, 0)", "Chess Board/Player Tile 31 Position: (7, 3)"},
                 {"Bench/Bench Tile 0", "Chess Board/Enemy Tile 32 Position: (0, 4)"});
    run("drag \"Bench/Bench Tile 0\" \"Chess Board/Player Tile 3 Position: (3, 0)\"\nframes 2");
    EXPECT_EQ(counter(), "3 / 5");
    expectFramed({"Canvas/Start Round Button"});
    run("click \"Canvas/Start Round Button\"\nframes 2");
    EXPECT_EQ(counter(), "4 / 5");
    expectFramed({"Bench/Bench Tile 0", "Bench/Bench Tile 7"});
  }
}

}  // namespace
}  // namespace overlay_tests
