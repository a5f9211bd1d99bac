#include "app/options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Ormund {

namespace {
bool toNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}
}  // namespace

const char* usage() {
  return "usage: ormund [options]\n"
         "  --scene NAME          start in a scene: Start, Loading, Main, AutoBattler, Stress\n"
         "  --headless            no window and no sound; needs --frames or --script\n"
         "  --seed N              seed the random generator\n"
         "  --fixed-dt S          advance every frame by S seconds\n"
         "  --prefs-dir DIR       keep preferences in DIR\n"
         "  --frames N            run N frames, then exit\n"
         "  --screenshot FILE     save the last frame as PNG before exiting\n"
         "  --script FILE         run automation commands from FILE (- for standard input)\n"
         "  --audio-out FILE      also write the sound mix, as heard, to FILE (WAV)\n"
         "  --size WxH            window size in pixels (default 1280x720)\n"
         "  --msaa N              smooth edges with N samples a pixel (default 0: off)\n"
         "  --help, --version\n"
         "ORMUND_TIME_FIRST_FRAME=1 in the environment prints when the first frame was shown\n";
}

Options parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    double n = 0;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--scene") {
      if (!value(o.scene)) return o;
    } else if (arg == "--prefs-dir") {
      if (!value(o.prefsDir)) return o;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot)) return o;
    } else if (arg == "--script") {
      if (!value(o.script)) return o;
    } else if (arg == "--audio-out") {
      if (!value(o.audioOut)) return o;
    } else if (arg == "--msaa") {
      if (!value(v)) return o;
      if (!toNumber(v, n) || n < 0 || n > 16 || n != static_cast<int>(n)) {
        error = "--msaa needs a whole number of samples from 0 to 16, not \"" + v + "\"";
        return o;
      }
      o.msaa = static_cast<int>(n);
    } else if (arg == "--seed" || arg == "--fixed-dt" || arg == "--frames") {
      if (!value(v)) return o;
      if (!toNumber(v, n) || n < 0 || (arg == "--fixed-dt" && n <= 0)) {
        error = std::string(arg) + " needs a positive number, not \"" + v + "\"";
        return o;
      }
      if (arg == "--seed") o.seed = static_cast<unsigned long long>(n);
      if (arg == "--fixed-dt") o.fixedDt = n;
      if (arg == "--frames") o.frames = static_cast<long>(n);
    } else if (arg == "--size") {
      if (!value(v)) return o;
      int w = 0, h = 0;
      if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64) {
        error = "--size needs WIDTHxHEIGHT, not \"" + v + "\"";
        return o;
      }
      o.width = w;
      o.height = h;
    } else {
      error = "unknown option \"" + std::string(arg) + "\"";
      return o;
    }
  }
  if (o.headless && !o.frames && o.script.empty() && !o.help && !o.version)
    error = "--headless needs --frames or --script";
  return o;
}

}  // namespace Ormund
