#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>

namespace engine {

// All time the app sees. Real runs read the system clocks; headless runs use VirtualClock, which
// moves only when frames are run, so an hour of play takes seconds and every run is repeatable.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the Unix epoch (with fraction) for the app's own time stamps and seeding.
  virtual double wallSeconds() const = 0;
  // Monotonic seconds since the clock started; the frame loop measures frame time with it.
  virtual double monotonicSeconds() const = 0;
  // Blocks the calling worker thread for the given span of this clock's time.
  virtual void sleepFor(double seconds) = 0;
  // Blocks until monotonicSeconds() has reached `deadline`, so a span can be counted from a
  // moment taken on another thread (the one that started the worker).
  virtual void sleepUntil(double deadline) = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  double wallSeconds() const override;
  double monotonicSeconds() const override;
  void sleepFor(double seconds) override;
  void sleepUntil(double deadline) override;

 private:
  std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double epochSeconds);
  double wallSeconds() const override;
  double monotonicSeconds() const override;
  // Waits until `seconds` of virtual time have been advanced by the frame loop.
  void sleepFor(double seconds) override;
  void sleepUntil(double deadline) override;
  // Called by the frame loop. Sleepers whose time has come are woken, and advance() returns only
  // once each of them has gone back to sleep, or after a short real-time grace when it does not
  // (it ended): what a worker hands to the main thread on waking is there for the next frame.
  void advance(double seconds);
  // Wakes every sleeper at once (engine shut-down); later sleeps return immediately.
  void shutdown();
  // How many threads are inside sleepFor now.
  size_t sleeperCount() const;

 private:
  int64_t microsNow() const;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  double epoch_;
  int64_t micros_ = 0;
  std::multiset<int64_t> sleepers_;  // due times of the threads inside sleepFor
  // Threads woken by the current advance that have not gone back to sleep yet.
  std::set<std::thread::id> justWoken_;
  bool shutdown_ = false;
};

}  // namespace engine
