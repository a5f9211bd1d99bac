/*
 * Copies a unit's current values into the panel's texts and repeats this from a routine while the
 * unit exists. DisplayNewPawnStats caches the unit's components, RefreshStats writes the texts,
 * and StatTick calls it at intervals. Closing goes through PawnDragManager, which hides the panel
 * and calls StopStatTick.
 */
#include "auto_battler/stats_panel.h"

#include <cmath>
#include <cstdio>

#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/pawn.h"

namespace Ormund {
namespace {

// The buffer holds the longest float at the few decimals used here; snprintf would cut off
// anything longer.
std::string fixed(float value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  return buffer;
}

}  // namespace

void StatsPanel::awake() {
  _pawnDragScript = TakeSingleton<PawnDragManager>("No PawnDragManager singleton instance found for the StatsPanel!");
}

// Throws if the unit lacks a Pawn or HealthAndMana component. Refreshing at once avoids showing
// the previous unit's values until the first tick.
void StatsPanel::DisplayNewPawnStats(engine::Ref<engine::GameObject> pawn) {
  _pawn = pawn;
  _pawnScript = &UnitPart<Pawn>(pawn);
  _pawnStats = _pawnScript->Stats();
  _healthAndManaScript = &UnitPart<HealthAndMana>(pawn);
  RefreshStats();
  // A second unit shown while the first is still open keeps one refresh going.
  stopRoutine("StatTick");
  startRoutine("StatTick", StatTick());
}

// Ends by itself once the shown unit is gone, so a closed panel stops ticking.
engine::Routine StatsPanel::StatTick() {
  while (_pawn) {
    // Waits first, because the caller has just refreshed. The unit may vanish during the wait,
    // which RefreshStats tests for.
    co_await engine::wait(TickSeconds);
    RefreshStats();
  }
}

void StatsPanel::StopStatTick() { stopRoutine("StatTick"); }

void StatsPanel::RefreshStats() {
  // Tested before the cached components are used, as they belong to the unit.
  if (!_pawn) {
    _pawnDragScript->CloseStatsWindow();
    return;
  }
  const Pawn& sheet = *_pawnScript;
  pawnName->text = _pawnStats->name;
  oneStarParent->setActive(_pawnStats->starRating == PawnStats::StarRating::One);
  twoStarParent->setActive(_pawnStats->starRating == PawnStats::StarRating::Two);
  threeStarParent->setActive(_pawnStats->starRating == PawnStats::StarRating::Three);
  pawnIcon->sprite = _pawnStats->icon;
  pawnHealth->text = fixed(_healthAndManaScript->CurrentHealth(), 0) + " / " + std::to_string(sheet.Health());
  pawnArmor->text = std::to_string(sheet.Armor()) + BonusStringFormatting(sheet.BonusArmor(), false);
  pawnDamage->text = std::to_string(sheet.MinAttackDmg()) + "-" + std::to_string(sheet.MaxAttackDmg()) +
                     BonusStringFormatting(sheet.BonusDamage(), false);
  pawnAttackSpeed->text =
      fixed(sheet.AttacksPerSecond(), 2) +
      BonusStringFormatting(static_cast<std::int32_t>(std::trunc(sheet.IncreasedAttackSpeed())), true);
  pawnDps->text = fixed(sheet.Dps(), 1);
  pawnMoveSpeed->text = std::to_string(sheet.MoveSpeed());
}

// 5 gives a green (+5), or (+5%) as a percentage, -3 gives a red (-3), and 0 adds nothing.
std::string StatsPanel::BonusStringFormatting(std::int32_t value, bool isPercent) {
  if (value == 0) return "";
  const std::string close = isPercent ? "%)</color>" : ")</color>";
  if (value > 0) return "<color=#00ff00> (+" + std::to_string(value) + close;
  // Widened to 64 bits before negation, since the lowest 32-bit value has no positive counterpart.
  return "<color=#ff0000> (-" + std::to_string(-static_cast<std::int64_t>(value)) + close;
}

}  // namespace Ormund
