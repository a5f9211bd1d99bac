#pragma once
// Per-synergy tally, for the interface, of the unit names the player owns and
// fields, driving the bubbles of the synergy's widget.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "auto_battler/synergy/synergy.h"
#include "auto_battler/units/pawn_records.h"

namespace Ormund {

class SynergyWidget;
class BenchManager;

class SynergyObject {
 public:
  SynergyObject(SynergyPtr syn, engine::Ref<engine::Transform> WidgetTransform, engine::Ref<SynergyWidget> WidgetScript);
  void PawnAcquired(const std::string& pawnName);
  void PawnLost(const std::string& pawnName);
  void InPlay(const std::string& pawnName);
  void OutOfPlay(const std::string& pawnName);
  void PawnSold(const std::string& pawnName, bool isInPlay);
  void AdjustmentFromUpgrade(const std::string& pawnName);

  SynergyPtr synergy;
  engine::Ref<engine::Transform> widgetTransform;
  engine::Ref<SynergyWidget> widgetScript;
  std::int32_t uniqueActivePawns = 0;
  std::int32_t uniqueTotalPawns = 0;
  std::vector<UniquePawn> activePawns;
  std::vector<UniquePawn> totalPawns;
  engine::Ref<BenchManager> benchManagerScript;
};

}  // namespace Ormund
