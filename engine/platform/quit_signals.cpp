#include "engine/platform/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace engine {

namespace {

volatile std::sig_atomic_t received = 0;
int emptyInput = -1;

void onQuitSignal(int signal) {
  received = signal;
  if (emptyInput >= 0) ::dup2(emptyInput, STDIN_FILENO);
}

}  // namespace

void installQuitSignals() {
  if (emptyInput < 0) emptyInput = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked read of the script returns at once
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int quitSignal() { return received; }

}  // namespace engine
