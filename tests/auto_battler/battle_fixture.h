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

  std::string text(const std::string& path) {
    auto* object = engine::World::current().findByPath(path);
    if (!object) return "<no " + path + ">";
    auto* label = object->getComponent<engine::Text>();
    return label ? label->text : "<no text>";
  }
};

}  // namespace battle_testing
