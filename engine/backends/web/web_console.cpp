/*
 * Sends each log line to the browser console function that matches its level, through a sink
 * installed by one call.
 */
#include "engine/backends/web/web_console.h"

#include <emscripten/console.h>

#include <string>

#include "engine/platform/log.h"

namespace engine {

void logToBrowserConsole() {
  Log::setSink([](LogLevel level, std::string_view message) {
    // The console functions take terminated strings, which a view may not be.
    const std::string line(message);
    switch (level) {
      case LogLevel::Debug:
      case LogLevel::Info:
        emscripten_console_log(line.c_str());
        break;
      case LogLevel::Warning:
        emscripten_console_warn(line.c_str());
        break;
      case LogLevel::Error:
        emscripten_console_error(line.c_str());
        break;
    }
  });
}

}  // namespace engine
