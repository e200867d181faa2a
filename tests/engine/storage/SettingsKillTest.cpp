#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "engine/base/EventLog.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/engine/storage/child/KillPlan.h"

using namespace engine;

namespace {

// A running writer whose reports are read as they come.
class Writer {
 public:
  Writer(const std::string& store, long first) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string start = std::to_string(first);
    std::string program = SETTINGS_KILL_WRITER;
    std::string storeArg = store, startArg = start;
    char* argv[] = {program.data(), storeArg.data(), startArg.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = fds[0];
  }
  ~Writer() {
    if (out_ >= 0) ::close(out_);
  }

  bool started() const { return pid_ > 0 && out_ >= 0; }

  // Reads reports until `count` have arrived, the writer ends, or ten seconds pass.
  void readUntil(size_t count) {
    while (reported_.size() < count && readSome(10000)) {
    }
  }

  // Kills the writer and collects every report it made before it died; false if it had ended
  // on its own (a failed write, a store it refused).
  bool kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    while (readSome(10000)) {
    }
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  const std::vector<long>& reported() const { return reported_; }
  int exitCode() const { return exitCode_; }

 private:
  bool readSome(int timeoutMs) {
    pollfd p{out_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    partial_.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1))
      reported_.push_back(std::stol(partial_.substr(0, end)));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string partial_;
  std::vector<long> reported_;
  int exitCode_ = -1;
};

// What the store may hold for one key: the last write reported for it, or a later write that
// was under way (and may have committed) when its writer was killed.
struct KeyState {
  std::optional<long> reported;
  std::vector<long> maybe;
};

void expectSurvivors(const std::string& path, const std::map<std::string, KeyState>& keys) {
  EventLog events;
  SettingsStore store(path, events);
  ASSERT_TRUE(store.isPersistent());
  ASSERT_TRUE(events.all().empty()) << events.all().front();
  std::map<std::string, std::string> held;
  for (const SettingsStore::Entry& e : store.entries()) held[e.key] = e.value;
  for (const auto& [key, state] : keys) {
    auto it = held.find(key);
    if (it == held.end()) {
      EXPECT_FALSE(state.reported) << key << " lost write " << *state.reported;
      continue;
    }
    bool allowed = state.reported && it->second == KillPlan::listed(*state.reported);
    for (long m : state.maybe) allowed = allowed || it->second == KillPlan::listed(m);
    EXPECT_TRUE(allowed) << key << " holds \"" << it->second.substr(0, 40) << "\", last reported write "
                         << state.reported.value_or(-1);
    held.erase(it);
  }
  EXPECT_TRUE(held.empty()) << "unexpected key " << held.begin()->first;
}

TEST(SettingsStoreKill, EveryReturnedWriteSurvivesSigkillAtAnyMoment) {
  TempDir dir;
  const std::string path = dir / "settings.sqlite";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::map<std::string, KeyState> keys;
  long next = 0;
  constexpr int runs = 120;
  for (int run = 0; run < runs; ++run) {
    Writer writer(path, next);
    ASSERT_TRUE(writer.started());
    // Some writers die while still opening the store; the rest after a random number of writes,
    // a random moment into the next one.
    const int wanted = std::uniform_int_distribution<int>(-8, 40)(rng);
    if (wanted > 0) writer.readUntil(static_cast<size_t>(wanted));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
    ASSERT_TRUE(writer.kill()) << "writer ended with code " << writer.exitCode();

    long expected = next;
    for (long i : writer.reported()) {
      ASSERT_EQ(i, expected++);
      KeyState& state = keys[KillPlan::write(i).key];
      state.reported = i;
      state.maybe.clear();
    }
    keys[KillPlan::write(expected).key].maybe.push_back(expected);
    next = expected + 1;
    // Every other run leaves the previous writer's log unchecked, so a writer also starts on the
    // hot log of one that was killed.
    if (run % 2 == 1 || run == runs - 1) {
      expectSurvivors(path, keys);
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(next, runs);
}

}  // namespace
