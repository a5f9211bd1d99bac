// Numbers on the table keep clear of each other and of the pieces, on every
// shape: a piece's power, a piece's change as it floats, and the toll beside
// the player's power.
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/visuals.h"
#include "engine/ui/button.h"
#include "scenes/main/piece_motion.h"
#include "tests/board_game/main_scene_fixture.h"

namespace board_tests {
namespace {

using namespace Ormund;

struct Box {
  glm::vec2 min{1e9f}, max{-1e9f};
  void add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  bool meets(const Box& o) const { return glm::all(glm::lessThan(min, o.max)) && glm::all(glm::lessThan(o.min, max)); }
};

class NumbersClearTest : public MainSceneTest, public ::testing::WithParamInterface<glm::vec2> {
 protected:
  void SetUp() override {
    engine::Screen::set(GetParam());
    loadMain();
    display().StartGame();
    seconds(1.0);
    eng().world().findByPath("Overlay/Help/Skip")->getComponent<engine::Button>()->onClick.invoke();
    board().Delect();
  }
  glm::vec2 onScreen(glm::vec3 world) { return glm::vec2(engine::Camera::main()->worldToScreenPoint(world)); }
  // A text's face: one line height tall, about 0.55 of it a character across.
  Box boxOf(const engine::TextMesh& text) {
    Box box;
    const glm::mat4 toWorld = text.transform().localToWorld();
    const float half = 0.55f * float(text.text.size()) * text.characterSize * 0.5f;
    for (glm::vec2 corner : {glm::vec2(-half, 0.0f), glm::vec2(half, 0.0f), glm::vec2(-half, text.characterSize),
                             glm::vec2(half, text.characterSize)})
      box.add(onScreen(glm::vec3(toWorld * glm::vec4(corner.x, corner.y - 0.5f * text.characterSize, 0.0f, 1.0f))));
    return box;
  }
  // Every part of a piece's model.
  Box boxOf(const ChessCtr& piece) {
    Box box;
    for (auto* part : piece.transform().find("Model")->gameObject().getComponentsInChildren<engine::MeshRenderer>()) {
      if (part->gameObject().name() == "Shadow") continue;
      const glm::mat4 toWorld = part->transform().localToWorld();
      for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        box.add(onScreen(glm::vec3(toWorld * glm::vec4(local, 1.0f))));
      }
    }
    return box;
  }
};

// Nine pieces in a block, the one in the middle gaining: every power and the
// change, shown on the piece's own number, stay clear of the other pieces and
// their numbers, and nothing floats off over them.
TEST_P(NumbersClearTest, APiecesChangeAndPowerKeepClearOfTheNeighbours) {
  std::vector<ChessCtr*> pieces;
  for (int y = 1; y >= -1; --y)
    for (int x = -1; x <= 1; ++x) pieces.push_back(&standing(x, y, x == 0 && y == 0 ? 1200 : 88));
  ChessCtr& middle = *pieces[4];
  auto expectClear = [&](const std::string& when) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
      for (std::size_t j = 0; j < pieces.size(); ++j) {
        if (i == j) continue;
        EXPECT_FALSE(boxOf(*pieces[i]->TMP).meets(boxOf(*pieces[j]->TMP))) << when << ": numbers of " << i << " and " << j;
        EXPECT_FALSE(boxOf(*pieces[i]->TMP).meets(boxOf(*pieces[j]))) << when << ": number of " << i << " over piece " << j;
      }
    for (auto* number : eng().world().findByPath("PowerChanges")->getComponentsInChildren<engine::TextMesh>())
      for (ChessCtr* piece : pieces)
        if (number->gameObject().activeInHierarchy()) {
          EXPECT_FALSE(boxOf(*number).meets(boxOf(*piece))) << when << ": a floating number over a piece";
        }
  };
  // A piece drops onto its cell and may pass in front of the number behind
  // it on the way; from where it settles, nothing overlaps.
  seconds(Ormund::main_scene::PieceMotion::kDropSeconds + 0.05);
  expectClear("placed");
  middle.SetHp(-25);
  frames(1);
  EXPECT_EQ(middle.TMP->text, "+25");
  for (int frame = 0; frame < 30; ++frame) {
    frames(1);
    expectClear("frame " + std::to_string(frame));
  }
  seconds(1.0);
  EXPECT_EQ(middle.TMP->text, "1225");
  expectClear("after");
}

// The toll taken from the player floats clear of the player's power.
TEST_P(NumbersClearTest, TheTollKeepsClearOfThePowerNumber) {
  PlayerAttributes::PA->SetHp(-500);
  seconds(2.0);
  PlayerAttributes::PA->SetHp(25);
  const engine::TextMesh& power = *display().UIShow_Text;
  int floating = 0;
  for (int frame = 0; frame < 80; ++frame) {
    frames(1);
    for (auto* number : eng().world().findByPath("PowerChanges")->getComponentsInChildren<engine::TextMesh>()) {
      if (!number->gameObject().activeInHierarchy()) continue;
      ++floating;
      EXPECT_FALSE(boxOf(*number).meets(boxOf(power))) << "frame " << frame;
    }
  }
  EXPECT_GT(floating, 20);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NumbersClearTest,
                         ::testing::Values(glm::vec2(1280, 720), glm::vec2(720, 1280), glm::vec2(390, 844),
                                           glm::vec2(844, 390)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y));
                         });

}  // namespace
}  // namespace board_tests
