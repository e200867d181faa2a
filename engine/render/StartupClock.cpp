#include "engine/render/StartupClock.h"

#include <unistd.h>

#include <atomic>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

// The process's start in seconds of CLOCK_BOOTTIME: field 22 of /proc/self/stat, in clock ticks.
double processStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat;
  std::getline(in, stat);
  // The command name in parentheses may hold blanks; the fields after it are plain.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // After the name: state is field 3, the start time field 22.
  for (int i = 3; i < 22 && fields >> field;) ++i;
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return 0;
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double bootSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::atomic<double> firstFrame{-1};

}  // namespace

double secondsSinceProcessStart() {
  static const double start = processStart();
  return bootSeconds() - start;
}

void noteFrameFinished() {
  if (firstFrame.load(std::memory_order_relaxed) >= 0) return;
  double none = -1;
  firstFrame.compare_exchange_strong(none, secondsSinceProcessStart());
}

double firstFrameSeconds() {
  return firstFrame.load();
}

}  // namespace engine
