/*
 * Reads the command line into an Options value, going through the arguments once from left to
 * right and stopping at the first one it cannot take. Faults are told through the `error` string,
 * and the Options returned beside one holds just what was read before it, over the defaults.
 * Numbers go through the engine's parsers, which check the range and supply the wording of what
 * was expected for the message. A scene's name is merely stored while parsing; sceneIndex later
 * looks it up in the build list.
 */
#include "app/options.h"

#include <string_view>

#include "engine/platform/number_text.h"

namespace Ormund {

namespace {

// One billion still fits the int that the desktop program casts the count to before stepping.
constexpr std::int64_t kMaxFrames = 1000000000;
constexpr int kMinSide = 64, kMaxSide = 16384;
// The lower bound keeps out zero, which a windowed run puts in `config.frameTime` when no fixed
// step is asked for.
constexpr double kMinFixedDt = 0.0001, kMaxFixedDt = 1.0;

// For example, `--quality best` gives: --quality needs auto, high or low, not "best".
std::string refusal(std::string_view option, const std::string& expected, const std::string& value) {
  return std::string(option) + " needs " + expected + ", not \"" + value + "\"";
}

// `side` keeps its old value on failure. The parser's own wording is dropped, because the caller's
// message describes the whole WIDTHxHEIGHT form.
bool sideOf(std::string_view text, int& side) {
  std::int64_t value = 0;
  std::string unused;
  if (!engine::parseWholeNumber(text, kMinSide, kMaxSide, value, unused)) return false;
  side = static_cast<int>(value);
  return true;
}

}  // namespace

// The ranges and defaults in this text are written by hand, so a change to a limit in parseOptions
// or to a default in Options has to be repeated here.
const char* usage() {
  return "usage: ormund [options]\n"
         "  --scene NAME          start in a scene: Start, Loading, Main, AutoBattler, Stress\n"
         "  --headless            no window and no sound; needs --frames, --script or --replay\n"
         "  --seed N              seed the random generator\n"
         "  --fixed-dt S          let every frame stand for S seconds (the game steps 1/60 s at a time)\n"
         "  --prefs-dir DIR       keep preferences in DIR\n"
         "  --frames N            run N frames, then exit\n"
         "  --screenshot FILE     save the last frame as PNG before exiting\n"
         "  --script FILE         run automation commands from FILE (- for standard input)\n"
         "  --audio-out FILE      also write the sound mix, as heard, to FILE (WAV)\n"
         "  --record FILE         write every run to FILE as it is played\n"
         "  --replay FILE         play the run in FILE back (headless: at once; in a window: at game speed),\n"
         "                        then go on from where it ended\n"
         "  --speed N             play a replay in a window N times as fast (1 to 64, default 1)\n"
         "  --size WxH            window size in pixels (default 1280x720)\n"
         "  --quality auto|high|low  the picture's level: high for a hardware GPU, low for a software\n"
         "                        renderer (default: the setting, auto unless changed)\n"
         "  --msaa N              smooth edges with N samples a pixel (default: 4 at high, 0 at low)\n"
         "  --fps N               draw at most N frames a second (default: the display's rate, else 60;\n"
         "                        0: as fast as possible)\n"
         "  --debug               also write the log's debug lines\n"
         "  --help, --version\n"
         "ORMUND_TIME_FIRST_FRAME=1 in the environment prints when the first frame was shown\n";
}

// `error` must come in empty, since success leaves it untouched. When an option is given twice,
// the later value wins.
Options parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Moves `i` on to the value, so the loop does not read it as an option next. A missing or
    // empty value is refused; other text is taken as it stands, even with a leading dash, which is
    // what lets `--script -` through.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc || !*argv[i + 1]) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v, expected;
    std::int64_t whole = 0;
    double real = 0.0;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--debug") {
      o.debug = true;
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
    } else if (arg == "--record") {
      if (!value(o.record)) return o;
    } else if (arg == "--replay") {
      if (!value(o.replay)) return o;
    } else if (arg == "--speed") {
      if (!value(v)) return o;
      if (!engine::parseWholeNumber(v, 1, 64, whole, expected)) {
        error = refusal(arg, expected + " times the game's pace", v);
        return o;
      }
      o.speed = static_cast<int>(whole);
    } else if (arg == "--msaa") {
      if (!value(v)) return o;
      if (!engine::parseWholeNumber(v, 0, 16, whole, expected)) {
        error = refusal(arg, expected + " samples", v);
        return o;
      }
      // A given 0 is not the same as leaving the option out: it sets the optional, while an unset
      // one leaves the choice to the quality level.
      o.msaa = static_cast<int>(whole);
    } else if (arg == "--quality") {
      if (!value(v)) return o;
      o.quality = engine::parseQualityChoice(v);
      if (!o.quality) {
        error = refusal(arg, "auto, high or low", v);
        return o;
      }
    } else if (arg == "--fps") {
      if (!value(v)) return o;
      if (!engine::parseWholeNumber(v, 0, 1000, whole, expected)) {
        error = refusal(arg, expected + " frames a second", v);
        return o;
      }
      o.fps = static_cast<int>(whole);
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      if (!value(v)) return o;
      // The seed has its own unsigned parser because the upper half of the 64-bit range would not
      // fit the signed `whole`.
      if (!engine::parseUnsignedNumber(v, seed, expected)) {
        error = refusal(arg, expected, v);
        return o;
      }
      o.seed = seed;
    } else if (arg == "--frames") {
      if (!value(v)) return o;
      if (!engine::parseWholeNumber(v, 1, kMaxFrames, whole, expected)) {
        error = refusal(arg, expected, v);
        return o;
      }
      o.frames = whole;
    } else if (arg == "--fixed-dt") {
      if (!value(v)) return o;
      if (!engine::parseRealNumber(v, kMinFixedDt, kMaxFixedDt, real, expected)) {
        error = refusal(arg, expected + " seconds", v);
        return o;
      }
      o.fixedDt = real;
    } else if (arg == "--size") {
      if (!value(v)) return o;
      // "800x600" splits at index 3 into "800" and "600". The missing "x" is tested first, as npos
      // + 1 would wrap round to 0. The width is stored before the height is looked at, so "800x10"
      // is refused with the width already 800 and the height still 720.
      const std::size_t x = v.find('x');
      if (x == std::string::npos || !sideOf(std::string_view(v).substr(0, x), o.width) ||
          !sideOf(std::string_view(v).substr(x + 1), o.height)) {
        error = refusal(arg, "WIDTHxHEIGHT, each a whole number from " + std::to_string(kMinSide) + " to " +
                                 std::to_string(kMaxSide),
                        v);
        return o;
      }
    } else {
      error = "unknown option \"" + std::string(arg) + "\"";
      return o;
    }
  }
  // Checked after the loop so that the options may come in any order. Without one of the three, a
  // headless run would go into the engine's open-ended loop; help and version exit before that.
  if (o.headless && !o.frames && o.script.empty() && o.replay.empty() && !o.help && !o.version)
    error = "--headless needs --frames, --script or --replay";
  return o;
}

// The match is exact, and the first of two equal names wins. An empty name gives 0 without a look
// at the list's size. The desktop program refuses -1, while the browser one reports it and falls
// back to scene 0.
int sceneIndex(const std::vector<engine::SceneEntry>& scenes, const std::string& name) {
  if (name.empty()) return 0;
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace Ormund
