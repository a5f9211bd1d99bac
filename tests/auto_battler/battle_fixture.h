/*
 * Loads the battle scene anew for each test and turns places in it into screen points, so that
 * tests play through the pointer as well as by direct calls. SetUp must have run before the
 * manager accessors are used, since they dereference the scene's instances unchecked. A drag
 * starts from points made by the main camera or read from the interface, and steps frames between
 * the moves.
 */
#pragma once
// The real AutoBattler scene in a headless engine, with helpers to act on it.
#include <string>

#include "auto_battler/army_manager.h"
#include "auto_battler/bench_manager.h"
#include "auto_battler/chess_board_manager.h"
#include "auto_battler/experience_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/gold_manager.h"
#include "auto_battler/pawn_database.h"
#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/shop_slot.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "scenes/builders.h"
#include "tests/support/headless.h"

namespace battle_testing {

class BattleSceneTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    eng().scenes().setBuildList(Ormund::buildList());
    ASSERT_TRUE(eng().scenes().loadNow(3));
    frames(1);
  }
  Ormund::GameManager& game() { return *Ormund::GameManager::Instance(); }
  Ormund::GoldManager& gold() { return *Ormund::GoldManager::Instance(); }
  Ormund::ExperienceManager& experience() { return *Ormund::ExperienceManager::Instance(); }
  Ormund::ArmyManager& armies() { return *Ormund::ArmyManager::Instance(); }
  Ormund::BenchManager& bench() { return *Ormund::BenchManager::Instance(); }
  Ormund::ChessBoardManager& board() { return *Ormund::ChessBoardManager::Instance(); }
  Ormund::UserInterfaceManager& ui() { return *Ormund::UserInterfaceManager::Instance(); }
  Ormund::PawnDragManager& drag() { return *Ormund::PawnDragManager::Instance(); }

  // A missing object or label comes back as a marker string, so a comparison fails with a readable
  // message instead of dereferencing null.
  std::string text(const std::string& path) {
    auto* object = engine::World::current().findByPath(path);
    if (!object) return "<no " + path + ">";
    auto* label = object->getComponent<engine::Text>();
    return label ? label->text : "<no text>";
  }
  glm::vec2 screenOf(const Ormund::ChessBoardTile& tile) {
    return glm::vec2(engine::Camera::main()->worldToScreenPoint(tile.transform().position()));
  }
  // Reads the panel's active position, not its present one, so the point can be asked for while
  // the panel is still closed.
  glm::vec2 trashPoint() {
    return static_cast<engine::RectTransform&>(*ui().TrashPanel().activePosition).screenCenter();
  }
  // Presses at one point, moves there over ten frames and releases, as a finger
  // would; the drop is made at the next step.
  void dragScreen(glm::vec2 from, glm::vec2 to) {
    movePointer(from);
    frames(1);
    press();
    frames(1);
    // Starts at 1 so that the last step is 10/10, exactly `to`: from x 100 to 300 the pointer
    // visits 120, 140 and so on up to 300.
    for (int i = 1; i <= 10; ++i) {
      movePointer(glm::mix(from, to, static_cast<float>(i) / 10.0f));
      frames(1);
    }
    release();
    frames(2);
  }
};

}  // namespace battle_testing
