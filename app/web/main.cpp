// ormund in the browser: the page passes its query as command-line options
// (see web/page.js), prepares the files and storage, then calls main().
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/options.h"
#include "app/startup.h"
#include "engine/automation/script_runner.h"
#include "engine/backends/web/web_console.h"
#include "engine/backends/web/web_platform.h"
#include "engine/loop/engine.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"
#include "scenes/builders.h"
#include "scenes/runs/runs.h"

namespace {

// The folder the page fills from the browser's storage (web/store.js) and copies back.
constexpr const char* kPrefsDir = "/prefs";
constexpr const char* kFont = "/assets/fonts/ui.ttf";

// Packs three bytes into 24 bits and writes them as four 6-bit digits. A tail of two bytes gives
// three digits and one =, a tail of one gives two digits and two. The single byte M is 77, whose
// bits split into 19 and 16, giving TQ==.
std::string base64(const std::string& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // The cast to an unsigned byte matters where char is signed: a byte of 0x80 or more would
    // otherwise extend its sign over the neighbouring bits.
    const unsigned n = unsigned(std::uint8_t(bytes[i])) << 16 | unsigned(std::uint8_t(bytes[i + 1])) << 8 |
                       unsigned(std::uint8_t(bytes[i + 2]));
    for (int shift = 18; shift >= 0; shift -= 6) out += digits[(n >> shift) & 63];
  }
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const unsigned n = unsigned(std::uint8_t(bytes[i])) << 16 | (two ? unsigned(std::uint8_t(bytes[i + 1])) << 8 : 0);
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += two ? digits[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

struct App {
  std::unique_ptr<engine::WebPlatform> platform;
  std::unique_ptr<engine::Engine> engine;
  std::deque<std::string> script;
  bool scripted = false;
  bool inFrame = false;
  long timer = 0;   // the settled page's next frame, when one waits
  long feeder = 0;  // the settled page's sound, fed while it plays
};

// A static instance, because the main loop goes on calling frame after main has returned and its
// locals are gone.
App& app() {
  static App instance;
  return instance;
}

// Runs one automation line; answers go to `out`. A screenshot also comes back
// as a data URL line, since the page cannot reach the file it was written to.
bool runLine(const std::string& line, std::ostream& out) {
  // Needs app().engine to be set. Each line gets its own runner, so a quit request has to be acted
  // on before this function returns.
  std::ostringstream answer;
  engine::ScriptRunner runner(*app().engine, answer);
  const bool ok = runner.run(line);
  std::string error;
  const std::vector<std::string> words = engine::ScriptRunner::split(line, error);
  if (ok && words.size() == 2 && words[0] == "screenshot") {
    std::ifstream file(words[1], std::ios::binary);
    std::stringstream png;
    png << file.rdbuf();
    std::string text = answer.str();
    // The image line goes in front of the final ok, so the answer still ends with its status. If
    // there is no ok line, the image is appended.
    const std::size_t last = text.rfind("ok\n");
    text.insert(last == std::string::npos ? text.size() : last, "data:image/png;base64," + base64(png.str()) + "\n");
    out << text;
  } else {
    out << answer.str();
  }
  // Dropping the remaining lines is enough to end a script: the next frame finds the queue empty
  // and reports it as done.
  if (runner.quitRequested()) app().script.clear();
  return ok;
}

// Leaves scripted mode, so later frames step the engine normally. The page title carries the
// result to whatever is watching the page.
void finishScript(bool ok) {
  app().scripted = false;
  app().script.clear();
  EM_ASM({ document.title = $0 ? 'ormund: done' : 'ormund: failed'; }, ok);
}

// Every file written in the folder, and every change to the preferences, goes
// to the browser's storage soon after (the page gathers them into one save).
void keepInStore() {
  engine::onPrefsFileWritten([](const std::string& path) {
    EM_ASM({ if (Module.ormundStore) Module.ormundStore.changed(UTF8ToString($0)); }, path.c_str());
  });
  engine::Prefs::deferSaves([] {
    EM_ASM({ if (Module.ormundStore) Module.ormundStore.changed(UTF8ToString($0)); }, engine::Prefs::path().c_str());
  });
}

// A run saved by the player: the page downloads the file and makes the link
// that replays it.
std::string exportToPage(const std::string& fileName, const std::string& bytes) {
  const int offered = EM_ASM_INT({
    if (!Module.ormundExport) return 0;
    Module.ormundExport(UTF8ToString($0), HEAPU8.slice($1, $1 + $2));
    return 1;
  }, fileName.c_str(), bytes.data(), bytes.size());
  return offered ? "Downloaded " + fileName + "." : std::string("This page cannot save files.");
}

// While anything moves the game runs on every animation frame of the browser.
// A settled picture draws at most its idle motion and slow changes, and
// waking for every animation frame would cost a phone's main thread more than
// those draws: the page then runs on a timer, drawing what moves a few times a
// second, and any input brings the animation frames back at once. Sound that
// plays is fed on a timer of its own, which only mixes. A hidden page gets no
// animation frames, and so runs none.
constexpr double kSettledFrameMs = 250.0;
constexpr double kFeedingMs = 40.0;  // the sound's queue holds 85 ms
// The engine counts a longer frame as a stall; a settled frame is not one.
constexpr float kLongestFrame = 0.3f;

void frame();

EM_BOOL onAnimationFrame(double, void*) {
  frame();
  return EM_FALSE;
}

void onTimer(void*) {
  app().timer = 0;
  frame();
}

void onFeeding(void*) { app().platform->audio().pump(); }

void stopFeeding() {
  App& a = app();
  if (!a.feeder) return;
  emscripten_clear_interval(a.feeder);
  a.feeder = 0;
}

void scheduleFrame() {
  App& a = app();
  if (a.engine->finished()) return stopFeeding();
  if (a.platform->settled() && !a.scripted && a.platform->window().shown()) {
    a.timer = emscripten_set_timeout(onTimer, kSettledFrameMs, nullptr);
    if (a.platform->audio().feeding() && !a.feeder) a.feeder = emscripten_set_interval(onFeeding, kFeedingMs, nullptr);
  } else {
    stopFeeding();
    emscripten_request_animation_frame(onAnimationFrame, nullptr);
  }
}

void wake() {
  App& a = app();
  if (!a.timer) return;
  emscripten_clear_timeout(a.timer);
  a.timer = 0;
  stopFeeding();
  emscripten_request_animation_frame(onAnimationFrame, nullptr);
}

void frame() {
  App& a = app();
  a.inFrame = true;
  a.platform->audio().pump();
  if (a.scripted && !a.script.empty()) {
    const std::string line = a.script.front();
    a.script.pop_front();
    std::ostringstream out;
    const bool ok = runLine(line, out);
    std::cout << out.str() << std::flush;
    if (!ok) finishScript(false);
  } else {
    if (a.scripted) finishScript(true);
    a.engine->step();
  }
  a.inFrame = false;
  scheduleFrame();
}

// A hidden page runs no more frames: the game hears of it now and its saves go at once.
void away() {
  App& a = app();
  if (!a.inFrame && a.engine && !a.engine->finished()) a.engine->stepAtOnce();
  EM_ASM({ if (Module.ormundStore) Module.ormundStore.flush(); });
}

}  // namespace

extern "C" {

// For test drivers: one automation line, answered at once.
EMSCRIPTEN_KEEPALIVE const char* ormund_command(const char* line) {
  // Static so that the returned pointer stays valid after the call; the next call overwrites the
  // text. Before the engine exists the answer is empty.
  static std::string answer;
  std::ostringstream out;
  if (app().engine) runLine(line, out);
  answer = out.str();
  return answer.c_str();
}

// The page can call this at any moment, so a call before the platform has been created does
// nothing.
EMSCRIPTEN_KEEPALIVE void ormund_back() {
  if (app().platform) app().platform->window().back();
}

// The page's store calls these around each save: the folder holds the store's latest files.
EMSCRIPTEN_KEEPALIVE int ormund_save_to_store() { return engine::Prefs::saveToStore() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void ormund_store_kept(int kept) { engine::Prefs::storeKept(kept != 0); }

}  // extern "C"

int main(int argc, char** argv) {
  engine::logToBrowserConsole();
  std::string error;
  Ormund::Options options = Ormund::parseOptions(argc, argv, error);
  // A link that cannot be replayed is told, and the game starts as usual.
  if (error.empty() && !Ormund::planRuns(options, error)) {
    std::cout << "error: " << error << std::endl;
    EM_ASM({ if (Module.ormundTell) Module.ormundTell(UTF8ToString($0)); }, error.c_str());
    error.clear();
  }
  std::vector<engine::SceneEntry> scenes = Ormund::buildList();
  const int firstScene = Ormund::sceneIndex(scenes, options.scene);
  if (error.empty() && firstScene < 0) error = "unknown scene \"" + options.scene + "\"";
  if (!error.empty()) {
    std::cout << "error: " << error << std::endl;
    EM_ASM({ document.title = 'ormund: failed'; });
  }

  Ormund::openProgress(options, kPrefsDir);
  keepInStore();
  Ormund::runs::setExporter(exportToPage);

  App& a = app();
  a.platform = engine::createWebPlatform(kFont, error);
  if (!a.platform) {
    std::cout << "error: " << error << std::endl;
    EM_ASM({ if (Module.onFatal) Module.onFatal(UTF8ToString($0)); }, error.c_str());
    return 1;
  }
  a.platform->window().onAway = away;
  a.platform->window().onInput = wake;
  engine::EngineConfig config;
  config.frameTime = options.fixedDt ? static_cast<float>(*options.fixedDt) : 0.0f;
  config.maxFrameTime = kLongestFrame;
  a.engine = Ormund::startEngine(options, config, &a.platform->window(), &a.platform->renderer(), &a.platform->audio(),
                                 std::move(scenes), std::max(firstScene, 0), false);

  if (!options.script.empty()) {
    std::ifstream file(options.script);
    if (!file) {
      std::cout << "error: cannot read script \"" << options.script << "\"" << std::endl;
      finishScript(false);
    } else {
      for (std::string line; std::getline(file, line);) a.script.push_back(line);
      a.scripted = true;
    }
  }
  emscripten_request_animation_frame(onAnimationFrame, nullptr);
  return 0;
}
