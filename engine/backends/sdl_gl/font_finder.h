#pragma once
#include <optional>
#include <string>

namespace engine {

// The font that package installs where Debian and its relatives put it, or
// else fontconfig's choice of one that covers Chinese. None found: `error`
// names the package that provides one.
std::optional<std::string> findCjkFont(std::string& error);

}  // namespace engine
