/*
 * Swaps the queue out under the lock and works on it unlocked, so a running job can post without
 * deadlocking.
 */
#include "engine/base/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

void MainThreadQueue::runPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (auto& work : batch) work();
}

void MainThreadQueue::drop() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    // The discarded functions are destroyed after the lock is released, as their captures may run
    // destructors.
    dropped.swap(queue_);
  }
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return queue_.empty();
}

}  // namespace engine
