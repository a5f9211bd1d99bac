/*
 * Splits what a descriptor delivers into lines: next() cuts one line off the front of a buffer and
 * reads another chunk only when no whole line is waiting there. Bytes left over stay for later
 * calls, so lines come out in order however the reads divide them.
 */
#include "engine/automation/script_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/quit_signals.h"

namespace engine {

ScriptLines::ScriptLines(const std::string& source) {
  if (source == "-") {
    fd_ = STDIN_FILENO;
    return;
  }
  fd_ = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  own_ = fd_ >= 0;
  if (fd_ < 0) problem_ = std::strerror(errno);
}

ScriptLines::~ScriptLines() {
  if (own_) ::close(fd_);
}

ScriptLines::Result ScriptLines::next(std::string& line) {
  for (;;) {
    const std::size_t end = buffer_.find('\n');
    const std::size_t length = end == std::string::npos ? buffer_.size() : end;
    // Tested before a line is handed out, so a whole line and one still unfinished are refused
    // alike: 4096 bytes pass, 4097 do not.
    if (length > kMaxLineBytes) break;
    if (end != std::string::npos || (ended_ && !buffer_.empty())) {
      ++lineNumber_;
      line = buffer_.substr(0, length);
      buffer_.erase(0, end == std::string::npos ? length : end + 1);
      return Result::Line;
    }
    if (ended_ || quitSignal()) return Result::End;
    char chunk[4096];
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;  // a quit signal is seen above
    if (n < 0) {
      problem_ = "cannot read line " + std::to_string(lineNumber_ + 1) + ": " + std::strerror(errno);
      return Result::Failed;
    }
    if (n == 0) ended_ = true;
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
  problem_ = "line " + std::to_string(lineNumber_ + 1) + " is longer than " + std::to_string(kMaxLineBytes) + " bytes";
  return Result::TooLong;
}

}  // namespace engine
