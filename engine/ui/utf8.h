#pragma once
// Walking UTF-8 text one code point at a time; a broken sequence reads as
// its bytes, never past the end.
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace engine {

inline std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  if ((lead >> 3) == 0x1e) return 4;
  return 1;
}

// The code point starting at `text[i]`, which moves past it.
inline char32_t decodeUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = std::min(utf8Length(lead), text.size() - i);
  char32_t c = length == 1 ? lead : lead & (0x7f >> length);
  for (std::size_t k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
  i += length;
  return c;
}

}  // namespace engine
