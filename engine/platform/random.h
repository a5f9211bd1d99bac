#pragma once
// One global pseudo-random generator. Seedable; a test can queue the values
// that the next draws return, whatever their range.
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
 public:
  static void seed(std::uint64_t seed);
  // Integer in [min, maxExclusive); returns min when the range is empty.
  static int range(int min, int maxExclusive);
  // Float in [min, max], both included.
  static float range(float min, float max);
  // Float in [0, 1].
  static float value();

  // The next draws return these values, in order, before the generator is used again.
  static void force(std::initializer_list<double> values);
  static void clearForced();
  static std::size_t forcedLeft();
};

}  // namespace engine
