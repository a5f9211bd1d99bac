#include "engine/platform/assets.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

namespace fs = std::filesystem;

// The folder the running program is in; the browser's packaged files sit at the root.
fs::path programFolder() {
#ifdef __EMSCRIPTEN__
  return "/";
#else
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : program.parent_path();
#endif
}

// Beside the program, one folder up (the build tree's tests and tools), or
// where an install puts it.
std::string findAssets() {
  const fs::path here = programFolder();
  for (const fs::path& candidate : {here / "assets", here / ".." / "assets", here / ".." / "share" / "ormund" / "assets"}) {
    std::error_code ec;
    if (fs::is_directory(candidate / "data", ec)) return fs::weakly_canonical(candidate, ec).string();
  }
  return (here / "assets").string();
}

}  // namespace

std::string assetPath(const std::string& relative) {
  const char* overridden = std::getenv("ORMUND_ASSETS");
  static const std::string found = findAssets();
  const std::string& root = overridden && *overridden ? std::string(overridden) : found;
  return root + "/" + relative;
}

}  // namespace engine
