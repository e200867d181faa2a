/*
 * Provides time from the system clocks or from a counter that moves only through advance. In
 * VirtualClock, mutex_ guards the counter, the due times and the set of woken threads, and
 * changed_ carries signals both ways: advance wakes sleepers, and sleepers report that they have
 * woken or gone back to sleep. advance uses those reports to let workers finish before it returns.
 */
#include "engine/base/Clock.h"

#include <cmath>
#include <thread>

namespace engine {

namespace {
int64_t toMicros(double seconds) {
  return static_cast<int64_t>(std::llround(seconds * 1e6));
}
}  // namespace

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::wallSeconds() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

double RealClock::monotonicSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void RealClock::sleepFor(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void RealClock::sleepUntil(double deadline) {
  // A deadline already passed gives a negative span, which sleepFor ignores.
  sleepFor(deadline - monotonicSeconds());
}

VirtualClock::VirtualClock(double epochSeconds) : epoch_(epochSeconds) {}

int64_t VirtualClock::microsNow() const {
  std::lock_guard lock(mutex_);
  return micros_;
}

double VirtualClock::wallSeconds() const {
  return epoch_ + static_cast<double>(microsNow()) / 1e6;
}

double VirtualClock::monotonicSeconds() const {
  return static_cast<double>(microsNow()) / 1e6;
}

void VirtualClock::sleepFor(double seconds) {
  std::unique_lock lock(mutex_);
  const int64_t due = micros_ + toMicros(seconds);
  // sleepUntil locks the same non-recursive mutex, so holding it here would deadlock. The due time
  // is already fixed, so an advance that slips in between still counts towards the sleep.
  lock.unlock();
  sleepUntil(static_cast<double>(due) / 1e6);
}

void VirtualClock::sleepUntil(double deadline) {
  std::unique_lock lock(mutex_);
  const int64_t due = toMicros(deadline);
  // Sleeping again tells a waiting advance that this thread's work is done.
  justWoken_.erase(std::this_thread::get_id());
  auto self = sleepers_.insert(due);
  changed_.notify_all();
  changed_.wait(lock, [&] { return shutdown_ || micros_ >= due; });
  // Erasing by iterator removes this thread's entry alone; erasing by value would also drop other
  // sleepers due at the same time.
  sleepers_.erase(self);
  if (!shutdown_) justWoken_.insert(std::this_thread::get_id());
  changed_.notify_all();
}

void VirtualClock::advance(double seconds) {
  std::unique_lock lock(mutex_);
  micros_ += toMicros(seconds);
  // The multiset is sorted, so its first entry is the earliest due time and decides whether anyone
  // must wake.
  const bool anyDue = !sleepers_.empty() && *sleepers_.begin() <= micros_;
  if (!anyDue) return;
  changed_.notify_all();
  // Every due sleeper leaves its sleep (bounded, in case one is descheduled for long) ...
  changed_.wait_for(lock, std::chrono::seconds(2),
                    [&] { return shutdown_ || sleepers_.empty() || *sleepers_.begin() > micros_; });
  // ... and then does its work until it sleeps again; one that ends instead gets a short grace.
  changed_.wait_for(lock, std::chrono::milliseconds(50), [&] { return shutdown_ || justWoken_.empty(); });
  // A thread that ended cannot remove its own id, and a leftover id would make later advances wait
  // out the grace.
  justWoken_.clear();
}

size_t VirtualClock::sleeperCount() const {
  std::lock_guard lock(mutex_);
  return sleepers_.size();
}

void VirtualClock::shutdown() {
  std::lock_guard lock(mutex_);
  shutdown_ = true;
  changed_.notify_all();
}

}  // namespace engine
