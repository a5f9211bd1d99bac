/*
 * Declares a panel that shows one unit at a time, with the text and image references it writes to.
 * PawnDragManager opens and closes it and asks ShownPawn whether a tap hit the unit already on
 * display.
 */
#pragma once
// Fills the unit stats panel and refreshes it ten times a second while open.
#include <cstdint>
#include <string>

#include "auto_battler/pawn_stats.h"
#include "services/singleton/singleton.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class Pawn;
class HealthAndMana;
class PawnDragManager;

class StatsPanel : public Singleton<StatsPanel> {
  ENGINE_COMPONENT(StatsPanel)
 public:
  static constexpr double TickSeconds = 0.1;

  void awake() override;
  virtual void DisplayNewPawnStats(engine::Ref<engine::GameObject> pawn);
  virtual void StopStatTick();
  virtual void RefreshStats();
  // Run it under the name "StatTick", the name by which StopStatTick finds it.
  engine::Routine StatTick();
  std::string BonusStringFormatting(std::int32_t value, bool isPercent);

  // Still returns the last unit after the panel is closed, so test the panel's active state too.
  engine::Ref<engine::GameObject> ShownPawn() const { return _pawn; }

  // This and the references below must be set before a unit is displayed; RefreshStats does not
  // test them.
  engine::Ref<engine::Text> pawnName;
  engine::Ref<engine::GameObject> oneStarParent;
  engine::Ref<engine::GameObject> twoStarParent;
  engine::Ref<engine::GameObject> threeStarParent;
  engine::Ref<engine::Image> pawnIcon;
  engine::Ref<engine::Text> pawnHealth;
  engine::Ref<engine::Text> pawnArmor;
  engine::Ref<engine::Text> pawnDamage;
  engine::Ref<engine::Text> pawnAttackSpeed;
  engine::Ref<engine::Text> pawnDps;
  engine::Ref<engine::Text> pawnMoveSpeed;

  // _pawnStats is absent because it is a shared_ptr and not an engine::Ref.
  void visitRefs(engine::RefVisitor& v) override {
    v(_pawn)(_pawnScript)(_healthAndManaScript)(pawnName)(oneStarParent)(twoStarParent)(threeStarParent)(pawnIcon)(
        pawnHealth)(pawnArmor)(pawnDamage)(pawnAttackSpeed)(pawnDps)(pawnMoveSpeed)(_pawnDragScript);
  }

 protected:
  // This and the next three fields describe the same unit and are replaced together by
  // DisplayNewPawnStats.
  engine::Ref<engine::GameObject> _pawn;
  engine::Ref<Pawn> _pawnScript;
  PawnStatsPtr _pawnStats;
  engine::Ref<HealthAndMana> _healthAndManaScript;
  engine::Ref<PawnDragManager> _pawnDragScript;
};

}  // namespace Ormund
