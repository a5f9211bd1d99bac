#pragma once
// The engine's log: debug, info, warning and error lines. By default they go
// to standard error; a test installs a capturing sink to assert on them.
// Debug lines are for whoever works on the game and are dropped unless asked
// for; warnings and errors are for the player's or the operator's attention.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void debug(std::string_view message) { write(LogLevel::Debug, message); }
  static void info(std::string_view message) { write(LogLevel::Info, message); }
  static void warning(std::string_view message) { write(LogLevel::Warning, message); }
  static void error(std::string_view message) { write(LogLevel::Error, message); }
  static void write(LogLevel level, std::string_view message);

  // Replaces the sink; an empty sink restores standard error. Returns the old one.
  static Sink setSink(Sink sink);
  // Lines below this level (Info unless changed) are dropped before they reach the sink.
  static void setMinimumLevel(LogLevel level);
  static LogLevel minimumLevel();
  static int errorCount();
};

// Collects every line, debug ones too, while it lives; restores the previous
// sink and level when it dies.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  std::vector<std::string> messages(LogLevel level) const;
  int count(LogLevel level) const;
  bool contains(std::string_view text) const;
  void clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  Log::Sink previous_;
  LogLevel previousMinimum_;
};

}  // namespace engine
