#include "engine/platform/assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

std::string assetPath(const std::string& relative) {
  const char* overridden = std::getenv("ORMUND_ASSETS");
  std::string root = overridden && *overridden ? overridden : ORMUND_ASSET_DIR;
  return root + "/" + relative;
}

std::optional<std::string> readAsset(const std::string& relative) {
  std::ifstream in(assetPath(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace engine
