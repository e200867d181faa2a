/*
 * Checks that VirtualClock moves by advance() alone and wakes sleeping threads at their virtual
 * due time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/Clock.h"

namespace {

using engine::VirtualClock;

TEST(VirtualClock, StartsAtItsEpochAndMovesOnlyWhenAdvanced) {
  VirtualClock clock(1700000000);
  EXPECT_DOUBLE_EQ(clock.wallSeconds(), 1700000000);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 0);
  // Forty additions of 0.025 gather rounding error, hence the tolerance.
  for (int i = 0; i < 40; ++i) clock.advance(0.025);
  EXPECT_NEAR(clock.monotonicSeconds(), 1.0, 1e-9);
}

TEST(VirtualClock, AWorkerSleepingAnHourWakesAfterAnHourOfFramesNotBefore) {
  VirtualClock clock(0);
  std::atomic<bool> awake{false};
  std::atomic<double> wokeAt{-1};
  std::thread worker([&] {
    clock.sleepFor(3600);
    wokeAt = clock.monotonicSeconds();
    awake = true;
  });
  while (clock.sleeperCount() == 0) std::this_thread::yield();
  const auto started = std::chrono::steady_clock::now();
  const int frames = 3600 * 40;
  // Stops at 3599.975 s. The worker is known to be asleep by now, so its hour counts from zero.
  for (int i = 0; i < frames - 1; ++i) clock.advance(0.025);
  EXPECT_FALSE(awake) << "one frame short of the hour";
  clock.advance(0.025);
  worker.join();
  EXPECT_TRUE(awake);
  // The tolerance is far below one frame, so waking a frame late would fail.
  EXPECT_NEAR(wokeAt, 3600, 1e-6) << "advance returns once the due sleeper has left its sleep";
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

TEST(VirtualClock, ShutdownReleasesEverySleeper) {
  VirtualClock clock(0);
  std::thread worker([&] { clock.sleepFor(1e9); });
  // Nothing waits for the worker to fall asleep first, so a sleep begun after shutdown has to
  // return as well, or join() would hang.
  clock.shutdown();
  worker.join();
  SUCCEED();
}

}  // namespace
