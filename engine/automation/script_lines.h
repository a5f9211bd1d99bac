#pragma once
// Reads automation commands a line at a time from a file descriptor (a file,
// a pipe, standard input). A line has a length limit, so an endless stream
// without line breaks is refused instead of filling memory, and a quit signal
// ends the reading whether it waits for input or not.
#include <cstddef>
#include <string>

namespace engine {

class ScriptLines {
 public:
  static constexpr std::size_t kMaxLineBytes = 4096;

  enum class Result { Line, End, TooLong, Failed };

  // Opens `source` ("-": standard input). Opening a pipe waits for its writer
  // until a quit signal comes; `opened()` then says whether it worked.
  explicit ScriptLines(const std::string& source);
  ~ScriptLines();
  ScriptLines(const ScriptLines&) = delete;
  ScriptLines& operator=(const ScriptLines&) = delete;
  bool opened() const { return fd_ >= 0; }

  // The next line, without its line break. At TooLong or Failed (and when it
  // could not be opened), `problem` says which line and why.
  Result next(std::string& line);
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  bool own_ = false;
  std::string buffer_;
  bool ended_ = false;
  int lineNumber_ = 0;
  std::string problem_;
};

}  // namespace engine
