/*
 * Splits text with colour tags into spans of one colour each. The parser scans for tags, keeps the
 * open colours on a stack and emits the plain text between tags under the innermost colour.
 * Whatever does not parse as a tag stays in the text as written.
 */
#include "engine/ui/rich_text.h"

#include <cctype>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // tolower() is undefined for negative values, which a plain char may hold, hence the cast.
  const int lower = std::tolower(static_cast<unsigned char>(c));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// Parses "<color=#rrggbb>" or "<color=#rrggbbaa>" at the start of `text`;
// sets `length` to the tag's length.
std::optional<glm::vec4> openingTag(std::string_view text, std::size_t& length) {
  if (!text.starts_with(kOpen)) return std::nullopt;
  const std::size_t end = text.find('>', kOpen.size());
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view hex = text.substr(kOpen.size(), end - kOpen.size());
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Six digits leave the alpha at this 1; eight overwrite it.
  glm::vec4 color{1.0f};
  for (std::size_t channel = 0; channel < hex.size() / 2; ++channel) {
    const int high = hexDigit(hex[channel * 2]);
    const int low = hexDigit(hex[channel * 2 + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The digits 80 give 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    color[int(channel)] = float(high * 16 + low) / 255.0f;
  }
  length = end + 1;
  return color;
}

void appendText(std::vector<RichSpan>& spans, std::string_view text, const std::optional<glm::vec4>& color) {
  if (text.empty()) return;
  // Joins neighbours of equal colour, so a tag pair with nothing inside does not split the text
  // around it.
  if (!spans.empty() && spans.back().color == color) {
    spans.back().text += text;
  } else {
    spans.push_back({std::string(text), color});
  }
}

}  // namespace

std::vector<RichSpan> parseRichText(std::string_view text) {
  std::vector<RichSpan> spans;
  // A stack, so that closing an inner colour brings back the one around it.
  std::vector<glm::vec4> open;
  // Start of the text not yet emitted; it moves only past recognised tags, so a rejected one is
  // included in the next span.
  std::size_t plainStart = 0;
  std::size_t i = 0;
  const auto current = [&open]() -> std::optional<glm::vec4> {
    if (open.empty()) return std::nullopt;
    return open.back();
  };
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    std::size_t length = 0;
    if (auto color = openingTag(rest, length)) {
      appendText(spans, text.substr(plainStart, i - plainStart), current());
      open.push_back(*color);
    } else if (rest.starts_with(kClose) && !open.empty()) {
      // Emitted before the pop, since this text still belongs to the colour being closed. A
      // closing tag with no colour open never gets here and stays as text.
      appendText(spans, text.substr(plainStart, i - plainStart), current());
      open.pop_back();
      length = kClose.size();
    } else {
      ++i;
      continue;
    }
    i += length;
    plainStart = i;
  }
  // The tail keeps the colour of a tag that was never closed.
  appendText(spans, text.substr(plainStart), current());
  return spans;
}

std::string stripRichText(std::string_view text) {
  std::string plain;
  // Uses the same parser, so the result holds exactly the characters that the coloured spans show.
  for (const RichSpan& span : parseRichText(text)) plain += span.text;
  return plain;
}

}  // namespace engine
