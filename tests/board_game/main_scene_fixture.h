#pragma once
// The real board-game scene, headless, with a preference store of its own.
#include <filesystem>
#include <string>

#include "board_game/chess.h"
#include "board_game/enemy.h"
#include "board_game/game_mgr.h"
#include "board_game/ui_show.h"
#include "engine/platform/prefs.h"
#include "scenes/builders.h"
#include "scenes/overlay/game_overlay.h"
#include "tests/support/headless.h"

namespace board_tests {

inline constexpr int kMainScene = 2;

class MainSceneTest : public testing_support::HeadlessTest {
 protected:
  MainSceneTest() {
    prefsDir_ = std::filesystem::temp_directory_path() /
                ("ormund-board-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(prefsDir_);
    std::filesystem::create_directories(prefsDir_);
    engine::Prefs::open(prefsDir_.string());
    eng().scenes().setBuildList(Ormund::buildList());
  }
  ~MainSceneTest() override {
    engine_.reset();
    engine::Prefs::open("");
    std::filesystem::remove_all(prefsDir_);
  }

  // Builds Main and runs its first frame (the run is set up behind the title).
  void loadMain() {
    ASSERT_TRUE(eng().scenes().loadNow(kMainScene));
    frames(1);
  }

  Ormund::GameMgr& game() { return *Ormund::GameMgr::Instance(); }
  // Rings the bell as a player who agrees when it asks first.
  void ringBell() {
    eng().world().findByPath("Bell")->getComponent<Ormund::SettlementButtonCtr>()->onPointerDown({});
    Ormund::GameOverlay* overlay = Ormund::GameOverlay::find();
    if (overlay && overlay->dialog() == Ormund::GameOverlay::Dialog::Question) overlay->confirmYes();
  }
  Ormund::CheckerboardCTR& board() { return *Ormund::CheckerboardCTR::Instance(); }
  Ormund::UIShow& display() { return *Ormund::UIShow::Instance(); }
  int power() { return Ormund::PlayerAttributes::PA->Hp; }

  // A cell at a grid position, added when the random board lacks it.
  Ormund::NodeCtr& cell(int x, int y) {
    glm::vec2 at(x, y);
    if (!board().NodeAt(at)) board().GenerateNode(at);
    return *board().NodeAt(at);
  }

  // A fresh piece of a template with the given power and skills, outside play.
  Ormund::ChessCtr& piece(int hp, Ormund::SkillType skills = Ormund::SkillType::None, int kind = 0) {
    engine::GameObject& copy = engine::instantiate(*game().AllChessPrefab.at(static_cast<std::size_t>(kind)));
    auto* chess = copy.getComponent<Ormund::ChessCtr>();
    chess->Hp = hp;
    chess->skillType = skills;
    return *chess;
  }

  // A piece already standing on a cell, without running its skills.
  Ormund::ChessCtr& standing(int x, int y, int hp) {
    Ormund::ChessCtr& chess = piece(hp);
    chess.NoneSkillSetOnOnTheChessboard(cell(x, y));
    return chess;
  }

  std::filesystem::path prefsDir_;
};

}  // namespace board_tests
