/*
 * Makes every draw from one of two separate 64-bit Mersenne Twister streams, so draws on one never
 * shift the sequence of the other. A draw first takes a value from its stream's forced queue and
 * steps the generator only when that queue is empty.
 */
#include "engine/platform/random.h"

#include <cmath>
#include <deque>
#include <random>
#include <utility>

namespace engine::random_detail {

struct Stream {
  // Both streams start from this fixed seed, so a run that never calls seed() repeats the same
  // draws.
  std::mt19937_64 generator{12345u};
  std::deque<double> forced;

  bool takeForced(double& value) {
    if (forced.empty()) return false;
    value = forced.front();
    forced.pop_front();
    return true;
  }
};

Stream& gameStream() {
  static Stream s;
  return s;
}

Stream& lookStream() {
  static Stream s;
  return s;
}

template <Stream& (*stream)()>
void Draws<stream>::seed(std::uint64_t s) {
  // Restarts the generator alone: values still queued by force() come out first.
  stream().generator.seed(s);
}

// The standard library's distributions differ between its implementations, so
// a seed would play another game in the browser: the draws are made here.
template <Stream& (*stream)()>
int Draws<stream>::range(int min, int maxExclusive) {
  double f;
  // Forced values ignore min and max, and halves round away from zero: 2.5 gives 3.
  if (stream().takeForced(f)) return static_cast<int>(std::lround(f));
  if (maxExclusive <= min) return min;
  // Widened before subtracting, as the distance between two ints can exceed int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // The high half of a 64 x 64-bit product: uneven by less than 2^-32 for any int span.
  const auto scaled = static_cast<std::uint64_t>((static_cast<unsigned __int128>(stream().generator()) * span) >> 64);
  // For range(1, 7) the span is 6: a generator value of 2^63 scales to 3 and returns 4.
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(scaled));
}

template <Stream& (*stream)()>
float Draws<stream>::range(float min, float max) {
  double f;
  if (stream().takeForced(f)) return static_cast<float>(f);
  if (max < min) std::swap(min, max);
  const double unit = static_cast<double>(stream().generator() >> 11) * 0x1.0p-53;
  return min + (max - min) * static_cast<float>(unit);
}

template <Stream& (*stream)()>
float Draws<stream>::value() {
  return range(0.0f, 1.0f);
}

template <Stream& (*stream)()>
std::uint64_t Draws<stream>::bits() {
  double f;
  // Converting a negative, NaN or too large double to 64 bits is undefined, so those become 0;
  // 1.8e19 lies just under 2^64.
  if (stream().takeForced(f)) return f > 0.0 && f < 1.8e19 ? static_cast<std::uint64_t>(f) : 0;
  return stream().generator();
}

template <Stream& (*stream)()>
void Draws<stream>::force(std::initializer_list<double> values) {
  stream().forced.insert(stream().forced.end(), values.begin(), values.end());
}

template <Stream& (*stream)()>
void Draws<stream>::clearForced() {
  stream().forced.clear();
}

template <Stream& (*stream)()>
std::size_t Draws<stream>::forcedLeft() {
  return stream().forced.size();
}

// The member bodies are visible only in this source file, so each stream needs its instantiation
// here for other files to link.
template class Draws<gameStream>;
template class Draws<lookStream>;

}  // namespace engine::random_detail
