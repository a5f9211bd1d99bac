#pragma once
// Pseudo-random draws, seedable; a test can queue the values that the next
// draws return, whatever their range. `Random` is the game's: what the rules
// decide with, so that a seed and the player's moves replay a run exactly.
// `LookRandom` is for what only looks (a scatter, a particle's phase), which
// may be drawn more or less often on another screen or with other settings
// without changing the game.
#include <cstdint>
#include <initializer_list>

namespace engine {

namespace random_detail {
struct Stream;
// The draws both classes make, each from its own stream.
template <Stream& (*stream)()>
class Draws {
 public:
  static void seed(std::uint64_t seed);
  // Integer in [min, maxExclusive); returns min when the range is empty.
  static int range(int min, int maxExclusive);
  // Float in [min, max).
  static float range(float min, float max);
  // Float in [0, 1).
  static float value();
  // 64 bits at once (a seed for a run).
  static std::uint64_t bits();

  // The next draws return these values, in order, before the generator is used again.
  static void force(std::initializer_list<double> values);
  static void clearForced();
  static std::size_t forcedLeft();
};
Stream& gameStream();
Stream& lookStream();
}  // namespace random_detail

using Random = random_detail::Draws<random_detail::gameStream>;
using LookRandom = random_detail::Draws<random_detail::lookStream>;

}  // namespace engine
