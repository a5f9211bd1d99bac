#pragma once
// The read-only data asset of one kind of unit. All copies of a kind share one
// asset, and the kind's identity is the identity of that asset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"

namespace Ormund {

struct PawnStats {
  enum class Origin : std::int32_t { Orc = 0, Human = 1 };
  enum class Class : std::int32_t { Warrior = 0, Knight = 1 };
  enum class StarRating : std::int32_t { One = 0, Two = 1, Three = 2 };
  enum class PawnQuality : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

  std::string name;
  engine::SpritePtr icon;
  engine::Ref<engine::GameObject> pawn;
  StarRating starRating = StarRating::One;
  PawnQuality pawnQuality = PawnQuality::Common;
  std::shared_ptr<const PawnStats> upgradedPawn;
  std::vector<Origin> origins;
  std::vector<Class> classes;
  engine::Ref<engine::GameObject> projectilePrefab;
  std::int32_t minAttackDamage = 0;
  std::int32_t maxAttackDamage = 0;
  float baseAttackTime = 0.0f;
  float attackPoint = 0.0f;
  std::int32_t attackRange = 0;
  float manaPerAttack = 0.0f;
  std::int32_t moveSpeed = 0;
  std::int32_t health = 0;
  std::int32_t mana = 0;
  std::int32_t armor = 0;
};

using PawnStatsPtr = std::shared_ptr<const PawnStats>;

// Member names as text: the shop shows them and synergies are found by them.
// A value outside the enumeration gives its number.
std::string ToString(PawnStats::Origin origin);
std::string ToString(PawnStats::Class pawnClass);
std::string ToString(PawnStats::StarRating rating);
std::string ToString(PawnStats::PawnQuality quality);

}  // namespace Ormund
