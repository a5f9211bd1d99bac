/*
 * Turns the enumerations of PawnStats into text by using each value as an index into a table of
 * names.
 */
#include "auto_battler/pawn_stats.h"

namespace Ormund {
namespace {
// N is deduced from the array, so the bound follows the table's length. With two names, 1 gives
// the second name and 5 gives "5".
template <std::size_t N>
std::string nameOf(std::int32_t value, const char* const (&names)[N]) {
  if (value >= 0 && static_cast<std::size_t>(value) < N) return names[value];
  return std::to_string(value);
}
}  // namespace

std::string ToString(PawnStats::Origin origin) {
  // The order must match the enumerators' numbers.
  static const char* const names[] = {"Orc", "Human"};
  return nameOf(static_cast<std::int32_t>(origin), names);
}
std::string ToString(PawnStats::Class pawnClass) {
  static const char* const names[] = {"Warrior", "Knight"};
  return nameOf(static_cast<std::int32_t>(pawnClass), names);
}
std::string ToString(PawnStats::StarRating rating) {
  static const char* const names[] = {"One", "Two", "Three"};
  return nameOf(static_cast<std::int32_t>(rating), names);
}
std::string ToString(PawnStats::PawnQuality quality) {
  static const char* const names[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
  return nameOf(static_cast<std::int32_t>(quality), names);
}

}  // namespace Ormund
