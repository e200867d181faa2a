#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "engine/base/EventLog.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/engine/storage/child/KillPlan.h"
#include "tests/support/KillableChild.h"

using namespace engine;

namespace {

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
    KillableChild writer({SETTINGS_KILL_WRITER, path, std::to_string(next)});
    ASSERT_TRUE(writer.started());
    // Some writers die while still opening the store; the rest after a random number of writes,
    // a random moment into the next one.
    const int wanted = std::uniform_int_distribution<int>(-8, 40)(rng);
    if (wanted > 0) writer.readUntil(static_cast<size_t>(wanted));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
    ASSERT_TRUE(writer.kill()) << "writer ended with code " << writer.exitCode();

    long expected = next;
    for (const std::string& line : writer.lines()) {
      const long i = std::stol(line);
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
