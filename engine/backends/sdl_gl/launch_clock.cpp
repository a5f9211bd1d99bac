#include "engine/backends/sdl_gl/launch_clock.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace engine {

double secondsSinceLaunch() {
  // Field 22 of /proc/self/stat is the start time in ticks since boot; the
  // command name before it is in parentheses and may hold spaces.
  std::ifstream file("/proc/self/stat");
  std::string stat;
  if (!std::getline(file, stat)) return -1.0;
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1.0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return -1.0;
  timespec now{};
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1.0;
  const double started = double(startTicks) / double(ticksPerSecond);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - started;
}

double cpuSecondsSoFar() {
  timespec used{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) return -1.0;
  return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

}  // namespace engine
