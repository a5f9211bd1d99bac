/*
 * Filters each message by level and hands it to the installed sink, or prints it to standard error
 * when there is none. The sink, the minimum level and the error count are shared by the whole
 * process. A capture swaps in its own sink and level and puts the old ones back on destruction, so
 * nested captures must end in reverse order.
 */
#include "engine/platform/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
Log::Sink& sink() {
  static Log::Sink s;
  return s;
}
LogLevel minimum = LogLevel::Info;
int errors = 0;

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "";
}
}  // namespace

void Log::write(LogLevel level, std::string_view message) {
  // Counted ahead of the filter and the sink, so captured errors raise the count too.
  if (level == LogLevel::Error) ++errors;
  if (level < minimum) return;
  if (sink()) {
    sink()(level, message);
    return;
  }
  // The precision bounds the print because a string_view need not end in a null character.
  std::fprintf(stderr, "%s: %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::setSink(Sink s) {
  Sink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

void Log::setMinimumLevel(LogLevel level) { minimum = level; }
LogLevel Log::minimumLevel() { return minimum; }
int Log::errorCount() { return errors; }

LogCapture::LogCapture() : previousMinimum_(Log::minimumLevel()) {
  // The sink holds this object's address, so the destructor must replace it before entries_ goes
  // away.
  previous_ = Log::setSink([this](LogLevel level, std::string_view message) { entries_.push_back({level, std::string(message)}); });
  Log::setMinimumLevel(LogLevel::Debug);
}
LogCapture::~LogCapture() {
  Log::setSink(std::move(previous_));
  Log::setMinimumLevel(previousMinimum_);
}

std::vector<std::string> LogCapture::messages(LogLevel level) const {
  std::vector<std::string> out;
  for (auto& e : entries_)
    if (e.level == level) out.push_back(e.message);
  return out;
}

int LogCapture::count(LogLevel level) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

bool LogCapture::contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

}  // namespace engine
