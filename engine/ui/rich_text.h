#pragma once
// Colour tags inside interface texts: <color=#rrggbb> or <color=#rrggbbaa>
// opens a colour, </color> closes the innermost one, and tags nest. A tag that
// does not parse is ordinary text and shows as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct RichSpan {
  std::string text;
  std::optional<glm::vec4> color;  // none: the text's own colour

  bool operator==(const RichSpan&) const = default;
};

// Adjacent runs of the same colour come back as one span; empty runs are dropped.
std::vector<RichSpan> parseRichText(std::string_view text);
std::string stripRichText(std::string_view text);

}  // namespace engine
