/*
 * Draws come from a queue of forced values first and from one shared generator once that queue is
 * empty. The generator starts from a fixed seed, so runs repeat the same sequence until seed is
 * called.
 */
#include "engine/platform/random.h"

#include <cmath>

namespace engine {

namespace {
std::mt19937_64& generator() {
  static std::mt19937_64 g(12345u);
  return g;
}
std::deque<double>& forced() {
  static std::deque<double> values;
  return values;
}
bool takeForced(double& value) {
  if (forced().empty()) return false;
  value = forced().front();
  forced().pop_front();
  return true;
}
}  // namespace

void Random::seed(std::uint64_t s) { generator().seed(s); }

int Random::range(int min, int maxExclusive) {
  double f;
  // A forced value is rounded and not clamped: 2.5 gives 3 even for range(5, 10). It is used up
  // even when the range is empty.
  if (takeForced(f)) return static_cast<int>(std::lround(f));
  if (maxExclusive <= min) return min;
  // The distribution includes both ends, hence the -1: range(0, 3) yields 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator());
}

float Random::range(float min, float max) {
  double f;
  if (takeForced(f)) return static_cast<float>(f);
  if (max < min) std::swap(min, max);
  return min + (max - min) * static_cast<float>(std::uniform_real_distribution<double>(0.0, 1.0)(generator()));
}

float Random::value() { return range(0.0f, 1.0f); }

void Random::force(std::initializer_list<double> values) { forced().insert(forced().end(), values.begin(), values.end()); }
void Random::clearForced() { forced().clear(); }
std::size_t Random::forcedLeft() { return forced().size(); }

}  // namespace engine
