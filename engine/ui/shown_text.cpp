/*
 * Keeps one filter for the whole process, null until set, and consults it on each call.
 */
#include "engine/ui/shown_text.h"

namespace engine {

namespace {
TextFilter activeFilter = nullptr;
}

void setTextFilter(TextFilter filter) { activeFilter = filter; }

const std::string& shownText(const std::string& text) { return activeFilter ? activeFilter(text) : text; }

}  // namespace engine
