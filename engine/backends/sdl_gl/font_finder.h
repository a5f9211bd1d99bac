#pragma once
#include <optional>
#include <string>

namespace engine {

struct FoundFont {
  std::string path;
  int index = 0;  // of the face in a collection
};

// The font that package installs where Debian and its relatives put it, or
// else fontconfig's choice of one that covers Chinese. None found: `error`
// names the package that provides one.
std::optional<FoundFont> findCjkFont(std::string& error);

}  // namespace engine
