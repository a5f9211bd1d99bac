#pragma once
#include <optional>
#include <string>

namespace engine {

// Asks fontconfig for a font that covers Chinese. None found: `error` names
// the package that provides one.
std::optional<std::string> findCjkFont(std::string& error);

}  // namespace engine
