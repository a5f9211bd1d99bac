// ormund in the browser: the page passes its query as command-line options
// (see web/page.js), prepares the files and storage, then calls main().
#include <emscripten.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/options.h"
#include "app/startup.h"
#include "engine/automation/script_runner.h"
#include "engine/backends/web/web_platform.h"
#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "scenes/builders.h"

namespace {

// Where the page mounts the browser's persistent storage.
constexpr const char* kPrefsDir = "/prefs";
constexpr const char* kFont = "/assets/fonts/ui.ttf";

std::string base64(const std::string& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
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
  std::filesystem::file_time_type prefsWritten{};
};

App& app() {
  static App instance;
  return instance;
}

// Runs one automation line; answers go to `out`. A screenshot also comes back
// as a data URL line, since the page cannot reach the file it was written to.
bool runLine(const std::string& line, std::ostream& out) {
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
    const std::size_t last = text.rfind("ok\n");
    text.insert(last == std::string::npos ? text.size() : last, "data:image/png;base64," + base64(png.str()) + "\n");
    out << text;
  } else {
    out << answer.str();
  }
  if (runner.quitRequested()) app().script.clear();
  return ok;
}

void finishScript(bool ok) {
  app().scripted = false;
  app().script.clear();
  EM_ASM({ document.title = $0 ? 'ormund: done' : 'ormund: failed'; }, ok);
}

// The store is a file in memory; the page copies it to the browser's storage when it changes.
void persistPrefs() {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(engine::Prefs::path(), ec);
  if (ec || written == app().prefsWritten) return;
  app().prefsWritten = written;
  EM_ASM({ if (Module.persistPrefs) Module.persistPrefs(); });
}

void frame() {
  App& a = app();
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
  persistPrefs();
  if (a.engine->finished()) emscripten_cancel_main_loop();
}

}  // namespace

extern "C" {

// For test drivers: one automation line, answered at once.
EMSCRIPTEN_KEEPALIVE const char* ormund_command(const char* line) {
  static std::string answer;
  std::ostringstream out;
  if (app().engine) runLine(line, out);
  answer = out.str();
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void ormund_back() {
  if (app().platform) app().platform->window().back();
}

}  // extern "C"

int main(int argc, char** argv) {
  std::string error;
  Ormund::Options options = Ormund::parseOptions(argc, argv, error);
  if (error.empty()) Ormund::planRuns(options, error);
  std::vector<engine::SceneEntry> scenes = Ormund::buildList();
  const int firstScene = Ormund::sceneIndex(scenes, options.scene);
  if (error.empty() && firstScene < 0) error = "unknown scene \"" + options.scene + "\"";
  if (!error.empty()) {
    std::cout << "error: " << error << std::endl;
    EM_ASM({ document.title = 'ormund: failed'; });
  }

  Ormund::openProgress(options, kPrefsDir);

  App& a = app();
  a.platform = engine::createWebPlatform(kFont, error);
  if (!a.platform) {
    std::cout << "error: " << error << std::endl;
    EM_ASM({ if (Module.onFatal) Module.onFatal(UTF8ToString($0)); }, error.c_str());
    return 1;
  }
  engine::EngineConfig config;
  config.frameTime = options.fixedDt ? static_cast<float>(*options.fixedDt) : 0.0f;
  a.engine = Ormund::startEngine(config, &a.platform->window(), &a.platform->renderer(), &a.platform->audio(),
                                 std::move(scenes), std::max(firstScene, 0));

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
  std::error_code ec;
  a.prefsWritten = std::filesystem::last_write_time(engine::Prefs::path(), ec);
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}
