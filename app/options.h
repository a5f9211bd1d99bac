#pragma once
#include <optional>
#include <string>

namespace Ormund {

struct Options {
  std::string scene;
  bool headless = false;
  std::optional<unsigned long long> seed;
  std::optional<double> fixedDt;
  std::string prefsDir;
  std::optional<long> frames;
  std::string screenshot;
  std::string script;
  std::string audioOut;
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
