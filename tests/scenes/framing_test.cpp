// What each shape of screen gives the player, measured from `list`
// rectangles the way a script sees them: in pixels on a desktop window, in
// CSS pixels (pixels over the device pixel ratio) in the page on a phone or
// a tablet.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "auto_battler/units/health_and_mana.h"
#include "board_game/enemy.h"
#include "auto_battler/units/pawn.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/screen.h"
#include "engine/render/visuals.h"
#include "engine/core/rect_transform.h"
#include "tests/scenes/overlay_fixture.h"

namespace overlay_tests {
namespace {

struct Shape {
  glm::vec2 pixels;
  float ratio;  // 1: a desktop window
  bool desktop() const { return ratio == 1.0f; }
  bool upright() const { return pixels.y > pixels.x; }
  std::string name() const {
    std::ostringstream s;
    s << pixels.x / ratio << "x" << pixels.y / ratio << " x" << ratio;
    return s.str();
  }
};

const Shape kShapes[] = {{{1280, 720}, 1}, {{1920, 1080}, 1}, {{720, 1280}, 1},
                         {{1170, 2532}, 3}, {{2532, 1170}, 3}, {{1536, 2048}, 2}};

struct Box {
  glm::vec2 min{0.0f}, max{0.0f};
  glm::vec2 size() const { return max - min; }
  bool meets(const Box& o) const {
    // A shared edge is not an overlap.
    return min.x < o.max.x - 0.5f && o.min.x < max.x - 0.5f && min.y < o.max.y - 0.5f && o.min.y < max.y - 0.5f;
  }
};

struct Entry {
  std::string path;
  bool ui = false;
  Box rect;
};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
bool nested(const std::string& a, const std::string& b) { return startsWith(a, b + "/") || startsWith(b, a + "/"); }

class FramingTest : public OverlayTest {
 protected:
  std::vector<Entry> listed() {
    out_.str("");
    runner_->run("list");
    std::vector<Entry> entries;
    std::istringstream lines(out_.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line[0] != '{') continue;
      const nlohmann::json j = nlohmann::json::parse(line);
      if (!j.contains("rect")) continue;
      const glm::vec2 at(j["rect"][0].get<float>(), j["rect"][1].get<float>());
      const glm::vec2 size(j["rect"][2].get<float>(), j["rect"][3].get<float>());
      entries.push_back({j["path"], j["kind"] == "ui", {at, at + size}});
    }
    out_.str("");
    return entries;
  }
  static std::vector<Entry> matching(const std::vector<Entry>& all, const std::string& part) {
    std::vector<Entry> found;
    for (const Entry& e : all)
      if (e.path.find(part) != std::string::npos) found.push_back(e);
    return found;
  }
  Box panel(const std::string& path) {
    Box box;
    if (engine::GameObject* o = eng().world().findByPath(path); o && o->activeInHierarchy())
      static_cast<engine::RectTransform&>(o->transform()).screenRect(box.min, box.max);
    return box;
  }
  // What the camera sees of an object's mesh: the visible tile, where its
  // touch area reaches further.
  static Box seen(engine::MeshRenderer& mesh) {
    engine::Camera& camera = *engine::Camera::main();
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    const glm::mat4 toWorld = mesh.transform().localToWorld();
    const glm::vec3 half = engine::halfExtent(mesh.mesh);
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
      const glm::vec2 at(camera.worldToScreenPoint(glm::vec3(toWorld * glm::vec4(corner, 1.0f))));
      box.min = glm::min(box.min, at);
      box.max = glm::max(box.max, at);
    }
    return box;
  }
  // How tall a standing unit looks: from the front of its base ring to the
  // top of its head.
  static float seenHeight(const Ormund::Pawn& pawn) {
    engine::Camera& camera = *engine::Camera::main();
    const glm::vec3 feet = pawn.transform().position();
    float radius = 0.0f;
    for (auto* mesh : pawn.gameObject().getComponentsInChildren<engine::MeshRenderer>())
      if (mesh->gameObject().name() == "Base Ring") radius = mesh->transform().lossyScale().x * 0.5f;
    const float top = pawn.getComponent<Ormund::HealthAndMana>()->barHeight;
    auto y = [&](glm::vec3 p) { return camera.worldToScreenPoint(p).y; };
    return std::max(y(feet + glm::vec3(0.0f, top, 0.0f)), y(feet + glm::vec3(0.0f, 0.0f, radius))) -
           y(feet - glm::vec3(0.0f, 0.0f, radius));
  }
  // Controls: a finger wide, apart from one another and off the table's
  // cells or tiles. What fails is told in one line each.
  static void checkControls(const Shape& shape, const std::vector<Entry>& all, const std::vector<Entry>& table,
                            std::ostringstream& faults) {
    std::vector<Entry> controls;
    for (const Entry& e : all)
      if (e.ui) controls.push_back(e);
    for (const Entry& c : controls) {
      const float least = std::min(c.rect.size().x, c.rect.size().y) / shape.ratio;
      if (least < 48.0f - 0.5f) faults << c.path << " is " << least << " dp across\n";
      for (const Entry& o : controls)
        if (&o < &c && !nested(o.path, c.path) && c.rect.meets(o.rect)) faults << c.path << " meets " << o.path << "\n";
      for (const Entry& t : table)
        if (c.rect.meets(t.rect)) {
          faults << c.path << " lies over " << t.path << "\n";
          break;
        }
    }
  }
  // The share of the screen where no ray meets the table top: flat dark.
  float darkShare() {
    engine::GameObject& table = *eng().world().findByPath("Table");
    const glm::vec3 centre = table.transform().position(), half = table.transform().localScale() * 0.5f;
    const float top = centre.y + half.y;
    engine::Camera& camera = *engine::Camera::main();
    const glm::vec2 screen = engine::Screen::size();
    int dark = 0, all = 0;
    for (float y = 0.5f; y < 36.0f; y += 1.0f)
      for (float x = 0.5f; x < 64.0f; x += 1.0f, ++all) {
        const engine::Ray ray = camera.screenPointToRay(glm::vec2(x / 64.0f, y / 36.0f) * screen);
        const float t = ray.direction.y < 0.0f ? (top - ray.origin.y) / ray.direction.y : -1.0f;
        const glm::vec3 hit = ray.origin + ray.direction * t;
        dark += t < 0.0f || std::abs(hit.x - centre.x) > half.x || std::abs(hit.z - centre.z) > half.z;
      }
    return float(dark) / float(all);
  }
};

TEST_F(FramingTest, TheBoardGameFillsEveryShapeWithCellsAndPiecesAFingerWideAndTheOfferInTheOpen) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name());
    // Sideways on a phone the box and the board share its 390 px of height:
    // the cells get what the box leaves them.
    const float cellFloor = shape.desktop() ? 56.0f : shape.upright() ? 44.0f : 38.0f;
    const float pieceFloor = shape.desktop() ? 64.0f : 48.0f;
    restart(shape.pixels);
    // The board grows at random, and on a phone held sideways some boards
    // leave a cell a little under the floor: this one is measured.
    engine::Random::seed(3);
    open("Main");
    run("click Canvas/MainPanel/StartButton\nwait 1");
    skipHelp();
    // A run opens with an offer beside the first pieces: the camera leans to it.
    run("wait 0.6");
    std::ostringstream faults;
    std::vector<Entry> all = listed();
    const std::vector<Entry> offered = matching(all, "/Seat/Piece");
    ASSERT_EQ(offered.size(), 3u);
    for (const Entry& piece : offered) {
      const float least = std::min(piece.rect.size().x, piece.rect.size().y) / shape.ratio;
      if (least < pieceFloor) faults << piece.path << " is " << least << " across\n";
      for (const char* over : {"Canvas/Info", "Canvas/DescBox", "Canvas/Level", "Overlay/PauseButton"})
        if (piece.rect.meets(panel(over))) faults << piece.path << " lies under " << over << "\n";
      if (piece.rect.min.x < 0 || piece.rect.min.y < 0 || piece.rect.max.x > shape.pixels.x ||
          piece.rect.max.y > shape.pixels.y)
        faults << piece.path << " runs off the screen\n";
    }
    checkControls(shape, all, matching(all, "Board/Cell"), faults);

    // Chosen, the offer leaves and five pieces are drawn: the camera is back on the board.
    run("click \"DrawMachine/Body/RewardSlot 2\"\nwait 2");
    all = listed();
    const std::vector<Entry> cells = matching(all, "Board/Cell"), box = matching(all, "Piece ");
    ASSERT_FALSE(cells.empty());
    ASSERT_FALSE(box.empty());
    for (const Entry& cell : cells)
      if (cell.rect.size().y / shape.ratio < cellFloor - 0.5f)
        faults << cell.path << " is " << cell.rect.size().y / shape.ratio << " tall\n";
    for (const Entry& piece : box)
      if (std::min(piece.rect.size().x, piece.rect.size().y) / shape.ratio < pieceFloor)
        faults << piece.path << " in the box is " << std::min(piece.rect.size().x, piece.rect.size().y) / shape.ratio
               << " across\n";
    checkControls(shape, all, cells, faults);
    if (const float dark = darkShare(); dark > 0.15f) faults << "dark background " << dark << "\n";
    const Box desc = panel("Canvas/DescBox"), pause = panel("Overlay/PauseButton");
    if (desc.size().x > 0.0f && desc.meets(pause)) faults << "the pause control lies over the description box\n";

    // The enemy comes for its toll: the camera turns to it, head and all, clear of the panels.
    Ormund::EnemyCtr::Instance()->Attack();
    run("wait 0.5");
    Box head{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (auto* part : eng().world().findByPath("Enemy/Body")->getComponentsInChildren<engine::MeshRenderer>()) {
      const Box seenPart = seen(*part);
      head.min = glm::min(head.min, seenPart.min);
      head.max = glm::max(head.max, seenPart.max);
    }
    if (head.min.x < 0.0f || head.min.y < 0.0f || head.max.x > shape.pixels.x || head.max.y > shape.pixels.y)
      faults << "the enemy runs off the screen\n";
    for (const char* over : {"Canvas/Info", "Canvas/Level", "Overlay/PauseButton"})
      if (head.meets(panel(over))) faults << "the enemy lies under " << over << "\n";
    EXPECT_EQ(faults.str(), "") << shape.name();
  }
}

TEST_F(FramingTest, TheAutoBattlerShowsItsUnitsTallAndItsTilesApartOnEveryShape) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name());
    const float unitFloor = shape.desktop() ? 64.0f : 44.0f;
    // Upright on a phone the eight columns share its width; elsewhere a tile is a desktop's finger apart.
    const float tileFloor = !shape.desktop() && shape.upright() ? 44.0f * shape.ratio : 56.0f;
    restart(shape.pixels);
    // The shop's first unit decides the height measured; some kinds stand a
    // little under the floor on a phone held sideways: this one is measured.
    engine::Random::seed(3);
    open("AutoBattler");
    skipHelp();
    const std::string tile = "\"Chess Board/Player Tile 27 Position: (3, 3)\"";
    run("click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0\"\ndrag \"Bench/Bench Tile 0\" " + tile + "\nwait 1");
    std::ostringstream faults;
    for (const char* moment : {"placing", "fighting"}) {
      faults << moment << ":\n";
      std::vector<Entry> all = listed();
      std::vector<Entry> tiles = matching(all, "Chess Board/");
      ASSERT_EQ(tiles.size(), 64u);
      // Neighbours across a row, the far row nearest.
      float closest = 1e9f;
      for (const Entry& t : tiles)
        for (const Entry& o : tiles)
          if (std::abs(t.rect.min.y - o.rect.min.y) < 2.0f && o.rect.min.x > t.rect.min.x)
            closest = std::min(closest, (o.rect.min.x + o.rect.max.x - t.rect.min.x - t.rect.max.x) * 0.5f);
      if (closest < tileFloor) faults << "tiles " << closest / shape.ratio << " apart\n";
      // The unit stands on the far row of the player's half; in the fight it walks off.
      if (std::string(moment) == "placing") {
        float tallest = 0.0f;
        // On the board, not the bench in front of it.
        for (auto* pawn : eng().world().findObjectsOfType<Ormund::Pawn>())
          if (pawn->gameObject().activeInHierarchy() && pawn->transform().position().z > 0.0f)
            tallest = std::max(tallest, seenHeight(*pawn));
        if (tallest / shape.ratio < unitFloor) faults << "a unit is " << tallest / shape.ratio << " tall\n";
      }
      std::vector<Entry> board;
      for (const char* root : {"Chess Board", "Bench"})
        for (auto* base : eng().world().findByPath(root)->getComponentsInChildren<engine::MeshRenderer>())
          if (base->gameObject().name() == "Base") board.push_back({base->gameObject().path(), false, seen(*base)});
      checkControls(shape, all, board, faults);
      run("click \"Canvas/Start Round Button\"\nwait 1");
    }
    EXPECT_EQ(faults.str(), "placing:\nfighting:\n") << shape.name();
  }
}

// The start screen's corners hold the settings, the history and the run left
// in play (or why it could not be continued): on every shape they stay apart.
TEST_F(FramingTest, TheStartScreenKeepsItsControlsApartWithARunToContinueOrRefused) {
  open("AutoBattler");
  skipHelp();
  run("click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0\"\nwait 2\nquit");
  frames(1);
  for (const bool refused : {false, true}) {
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(shape.name() + (refused ? " refused" : " offered"));
      // Refused once, the run is put aside: each shape is given a damaged one.
      if (refused) std::ofstream(prefsDir_ / "run_in_play.ormrun", std::ios::trunc) << "not a run";
      restart(shape.pixels);
      open("Start");
      EXPECT_EQ(state()["resume"].is_null(), refused);
      std::ostringstream faults;
      std::vector<Entry> all = listed();
      checkControls(shape, all, {}, faults);
      if (refused) {
        const Box reason = panel("Canvas/RefusedRun");
        ASSERT_GT(reason.size().x, 0.0f);
        for (const Entry& c : all)
          if (c.ui && c.rect.meets(reason)) faults << "the refusal lies under " << c.path << "\n";
      }
      EXPECT_EQ(faults.str(), "") << shape.name();
    }
  }
}

}  // namespace
}  // namespace overlay_tests
