#pragma once
// The auto-battler's authored data: unit kinds, the shop pool, enemy rosters
// and synergies, read from assets/data and checked before anything is built.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "auto_battler/army_roster.h"
#include "auto_battler/pawn_stats.h"
#include "auto_battler/synergy/synergy.h"
#include "engine/platform/render_list.h"

namespace Ormund::battle_scene {

// How a kind of unit looks; the builder turns it into the kind's template.
struct UnitKind {
  std::string id;
  std::shared_ptr<PawnStats> stats;
  engine::MeshKind mesh = engine::MeshKind::Capsule;
  glm::vec4 color{1.0f};
  bool ranged = false;
  glm::vec4 projectileColor{1.0f};
};

struct BattleData {
  std::vector<UnitKind> kinds;
  std::vector<PawnStatsPtr> shop;
  std::vector<ArmyRosterPtr> rosters;
  std::vector<SynergyPtr> synergies;
};

inline constexpr const char* kUnitsFile = "data/auto_battler_units.json";
inline constexpr const char* kRostersFile = "data/auto_battler_rosters.json";
inline constexpr const char* kSynergiesFile = "data/auto_battler_synergies.json";

// Each throws engine::DataError naming the file, the entry and the field.
void ParseUnits(const std::string& file, const std::string& text, BattleData& data);
void ParseRosters(const std::string& file, const std::string& text, BattleData& data);
void ParseSynergies(const std::string& file, const std::string& text, BattleData& data);
BattleData LoadBattleData();

}  // namespace Ormund::battle_scene
