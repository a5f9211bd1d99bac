#pragma once
// Small records of the synergy counting.
#include <cstdint>
#include <memory>
#include <string>

#include "auto_battler/pawn_stats.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Ormund {

// One unit name and how many copies of it are counted.
class UniquePawn {
 public:
  explicit UniquePawn(std::string name) : name(std::move(name)) {}
  std::string name;
  std::int32_t count = 1;
};

// A unit with its kind; the creator fills both.
class PawnData {
 public:
  PawnData() = default;
  engine::Ref<engine::GameObject> pawn;
  PawnStatsPtr pawnStats;
};

}  // namespace Ormund
