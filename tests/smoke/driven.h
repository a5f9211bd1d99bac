#pragma once
// The real program driven by a script fed through a pipe, its answers read back.
#include <string>
#include <vector>

#include <sys/types.h>

namespace smoke {

class Driven {
 public:
  // `arguments` follow the program's name. `environment`
  // holds NAME=VALUE settings for it, and its standard error goes to `errors`
  // when one is named.
  explicit Driven(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                  const std::string& errors = "");
  ~Driven();
  Driven(const Driven&) = delete;
  Driven& operator=(const Driven&) = delete;

  bool started() const { return child_ > 0; }
  pid_t pid() const { return child_; }
  // Sends one command and waits for its "ok" (false at an error or the end).
  bool command(const std::string& line);
  // Sends one command and returns all it printed up to its "ok".
  std::string answer(const std::string& line);
  // What the program prints from now up to its next "ok" (or error, or end).
  std::string printed();
  void send(const std::string& text);
  // Returns once the program has read everything sent: it is then running
  // the last command sent, or waiting for the next.
  void waitUntilRead() const;
  // Sends `signal` (none: 0) and waits for the program to end (a hang is the
  // test's timeout); returns its wait status.
  int end(int signal);

 private:
  pid_t child_ = -1;
  int in_ = -1;
  int out_ = -1;
};

}  // namespace smoke
