#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Ormund {

struct Options {
  std::string scene;
  bool headless = false;
  std::optional<unsigned long long> seed;
  std::optional<double> fixedDt;
  std::string prefsDir;
  std::optional<std::int64_t> frames;
  std::string screenshot;
  std::string script;
  int width = 1280;
  int height = 720;
  int msaa = 0;
  bool help = false;
  bool version = false;
};

// Parses the command line; an empty `error` means success.
Options parseOptions(int argc, char** argv, std::string& error);
const char* usage();

}  // namespace Ormund
