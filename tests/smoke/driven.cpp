/*
 * Starts the program with its standard input and output on two pipes, then trades text with it:
 * commands go down one, replies come back on the other until "ok" or "error" shows. The child's id
 * marks what is still to be reaped: end() clears it after its wait, and the destructor kills a
 * child that is still running.
 */
#include "tests/smoke/driven.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace smoke {

Driven::Driven(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
               const std::string& errors) {
  int input[2], output[2];
  if (::pipe(input) != 0 || ::pipe(output) != 0) return;
  child_ = ::fork();
  if (child_ == 0) {
    ::dup2(input[0], STDIN_FILENO);
    ::dup2(output[1], STDOUT_FILENO);
    if (!errors.empty()) {
      const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, STDERR_FILENO);
    }
    ::close(input[1]);
    ::close(output[0]);
    // putenv keeps the pointer itself; the strings last until the exec, and only the child's
    // environment changes.
    for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv{const_cast<char*>(ORMUND_BINARY)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(ORMUND_BINARY, argv.data());
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(output[1]);
  in_ = input[1];
  out_ = output[0];
}

Driven::~Driven() {
  ::close(in_);
  ::close(out_);
  // WNOHANG gives 0 only while the child still runs; one that has ended is reaped by this very
  // call.
  if (child_ > 0 && ::waitpid(child_, nullptr, WNOHANG) == 0) {
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
}

std::string Driven::answer(const std::string& line) {
  send(line + "\n");
  return printed();
}

std::string Driven::printed() {
  std::string text;
  char c = 0;
  // One byte at a time, so that nothing past the "ok" line is taken from the next reply.
  while (text.find("ok\n") == std::string::npos && text.find("error") == std::string::npos && ::read(out_, &c, 1) == 1)
    text += c;
  return text;
}

bool Driven::command(const std::string& line) { return answer(line).find("ok\n") != std::string::npos; }

void Driven::send(const std::string& text) { (void)!::write(in_, text.data(), text.size()); }

void Driven::waitUntilRead() const {
  // A pipe tells the bytes still in it on either end.
  int unread = 0;
  while (::ioctl(in_, FIONREAD, &unread) == 0 && unread > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int Driven::end(int signal) {
  if (signal) ::kill(child_, signal);
  int status = 0;
  pid_t ended = 0;
  while ((ended = ::waitpid(child_, &status, 0)) < 0 && errno == EINTR) {
  }
  if (ended == child_) child_ = -1;  // else the destructor ends it
  return status;
}

}  // namespace smoke
