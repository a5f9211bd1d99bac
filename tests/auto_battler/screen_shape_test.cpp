// The whole game stays in view and within reach on a wide window and on a
// tall phone screen, and the panels follow when the screen turns.
#include "engine/input/picking.h"
#include "engine/ui/button.h"
#include "engine/render/screen.h"
#include "tests/auto_battler/battle_fixture.h"

namespace battle_testing {
namespace {

class ScreenShapeTest : public BattleSceneTest {
 protected:
  void resize(glm::vec2 size) {
    engine::Screen::set(size);
    frames(2);
  }
  static engine::RectTransform& rect(const engine::Ref<engine::Transform>& t) {
    return static_cast<engine::RectTransform&>(*t);
  }
  // The rectangle lies on the screen and a press at its centre reaches it.
  void expectReachable(engine::GameObject& control, glm::vec2 screen) {
    SCOPED_TRACE(control.name());
    glm::vec2 min, max;
    static_cast<engine::RectTransform&>(control.transform()).screenRect(min, max);
    EXPECT_GE(min.x, 0.0f);
    EXPECT_GE(min.y, 0.0f);
    EXPECT_LE(max.x, screen.x);
    EXPECT_LE(max.y, screen.y);
    EXPECT_EQ(engine::Picking::pick((min + max) * 0.5f).object, &control);
  }
  void expectTileInView(const Ormund::ChessBoardTile& tile, glm::vec2 screen) {
    const glm::vec2 p = screenOf(tile);
    EXPECT_TRUE(p.x > 0.0f && p.y > 0.0f && p.x < screen.x && p.y < screen.y) << tile.gameObject().name();
    // Nothing of the interface lies over a tile at rest.
    EXPECT_FALSE(engine::Picking::pick(p).ui) << tile.gameObject().name();
  }
};

TEST_F(ScreenShapeTest, ControlsTilesAndTheTrashFitWideAndTallScreens) {
  // Read once: on a phone the first-run help lies over the enemy's far rows,
  // where the board fills the screen up to the top bar.
  engine::World::current().findByPath("Overlay/Help/Skip")->getComponent<engine::Button>()->onClick.invoke();
  for (glm::vec2 screen : {glm::vec2(1280.0f, 720.0f), glm::vec2(720.0f, 1280.0f), glm::vec2(1080.0f, 2400.0f)}) {
    SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
    resize(screen);
    for (const char* path : {"Canvas/Start Round Button", "Canvas/Reroll Button", "Canvas/Buy Experience Button",
                             "Canvas/Shop Button"})
      expectReachable(*engine::World::current().findByPath(path), screen);
    for (const auto& slot : ui().ShopSlots()) expectReachable(slot->gameObject(), screen);
    for (const auto& tile : board().ChessBoardTiles()) expectTileInView(*tile, screen);
    for (const auto& tile : bench().BenchSlotScripts()) expectTileInView(*tile, screen);

    // While a unit is dragged the trash is open: it must be reachable and leave every tile free.
    ui().TrashPanel().Open();
    frames(1);
    expectReachable(ui().TrashPanel().menuTransform->gameObject(), screen);
    for (const auto& tile : board().ChessBoardTiles())
      EXPECT_FALSE(engine::Picking::pick(screenOf(*tile)).ui) << tile->gameObject().name();
    ui().TrashPanel().Close();
  }
}

// Upright, the bench spans the width of any phone, however long.
TEST_F(ScreenShapeTest, AnUprightPhoneFillsItsWidthWithTheBench) {
  for (glm::vec2 screen : {glm::vec2(720.0f, 1280.0f), glm::vec2(1080.0f, 2400.0f)}) {
    SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
    resize(screen);
    const auto& tiles = bench().BenchSlotScripts();
    const float pitch = screenOf(*tiles.at(1)).x - screenOf(*tiles.at(0)).x;
    EXPECT_GT(screenOf(*tiles.back()).x - screenOf(*tiles.front()).x + pitch, 0.97f * screen.x);
  }
}

TEST_F(ScreenShapeTest, PanelsFollowTheirMarkersWhenTheScreenTurns) {
  ui().StatsPanel().Open();
  resize({720.0f, 1280.0f});
  for (auto* panel : {&ui().StatsPanel(), &ui().ShopMenu(), &ui().TrashPanel(), &ui().WinnerMessagePanel()}) {
    const auto& marker = panel->isActive ? panel->activePosition : panel->hiddenPosition;
    const glm::vec2 off = rect(panel->menuTransform).screenCenter() - rect(marker).screenCenter();
    EXPECT_LT(glm::length(off), 0.5f) << panel->menuTransform->gameObject().name();
    EXPECT_EQ(rect(panel->menuTransform).sizeDelta, rect(marker).sizeDelta);
  }
  // A hidden panel is really out of sight.
  glm::vec2 min, max;
  rect(ui().WinnerMessagePanel().menuTransform).screenRect(min, max);
  EXPECT_GT(min.y, 1280.0f);
}

}  // namespace
}  // namespace battle_testing
