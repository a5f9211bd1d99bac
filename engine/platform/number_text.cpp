/*
 * Parses typed numbers strictly: a conversion has to consume the whole text and the result is then
 * checked against its bounds. A refusal returns false and fills in a phrase for the caller's error
 * message.
 */
#include "engine/platform/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

// from_chars skips no spaces and takes no leading plus. "12x" converts 12 but stops before the x,
// so it is refused, as is a number too large for the type.
template <class Number>
bool readWhole(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

bool parseWholeNumber(std::string_view text, std::int64_t minimum, std::int64_t maximum, std::int64_t& value,
                      std::string& expected) {
  std::int64_t read = 0;
  if (readWhole(text, read) && read >= minimum && read <= maximum) {
    value = read;
    return true;
  }
  expected = "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum);
  return false;
}

bool parseUnsignedNumber(std::string_view text, std::uint64_t& value, std::string& expected) {
  // For an unsigned type from_chars does not accept a minus sign, so "-1" is refused and does not
  // wrap.
  if (readWhole(text, value)) return true;
  expected = "a whole number from 0 to " + std::to_string(UINT64_MAX);
  return false;
}

bool parseRealNumber(std::string_view text, double minimum, double maximum, double& value, std::string& expected) {
  // strtod, not from_chars: the web toolchain's library has no floating from_chars. Refuse
  // what strtod alone would accept beyond plain decimal text: spaces, a leading plus, hex.
  bool plain = !text.empty() && text.front() != '+' && text.find_first_of(" \t\n\v\f\rxX") == std::string_view::npos;
  // strtod needs a terminating null, which a string_view does not promise.
  std::string copy(text);
  char* stop = nullptr;
  double read = plain ? std::strtod(copy.c_str(), &stop) : 0.0;
  // strtod also reads "inf" and "nan", and turns "1e999" into infinity; the finite check refuses
  // these.
  if (plain && stop == copy.c_str() + copy.size() && std::isfinite(read) && read >= minimum && read <= maximum) {
    value = read;
    return true;
  }
  std::ostringstream s;
  s << "a number from " << minimum << " to " << maximum;
  expected = s.str();
  return false;
}

}  // namespace engine
