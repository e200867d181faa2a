#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "engine/base/EventLog.h"

extern char** environ;

namespace engine {

namespace {

// The opener may keep running (some hand over to the browser, some wait for it), so a thread of
// its own waits for it; the caller never blocks and no finished child is left as a zombie.
void reapLater(pid_t child) {
  try {
    std::thread([child] {
      while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the child stays a zombie until the app ends, which harms nothing.
  }
}

}  // namespace

bool LoggingUrlOpener::open(const std::string& url) {
  events_.add("url " + url);
  return true;
}

DesktopUrlOpener::DesktopUrlOpener(EventLog& events, std::string program)
    : UrlOpener(events), program_(std::move(program)) {}

bool DesktopUrlOpener::open(const std::string& url) {
  events_.add("url " + url);
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  reapLater(child);
  return true;
}

}  // namespace engine
