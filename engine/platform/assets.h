#pragma once
#include <string>

namespace engine {

// Full path of a file under the game's assets folder ("data/pieces.json").
// The folder is ORMUND_ASSETS when set, else the assets folder found beside
// the program, one folder up, or in ../share/ormund.
std::string assetPath(const std::string& relative);

}  // namespace engine
