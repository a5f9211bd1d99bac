#pragma once
// What a text shows on screen: its own text, passed through the filter the
// game sets (the player's language). Without a filter a text shows itself.
#include <string>

namespace engine {

using TextFilter = const std::string& (*)(const std::string& text);

void setTextFilter(TextFilter filter);
const std::string& shownText(const std::string& text);

}  // namespace engine
