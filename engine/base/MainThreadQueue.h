#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed from any thread to the main thread's next frame.
class MainThreadQueue {
 public:
  void post(std::function<void()> work);
  // Runs what was queued before this call; work posted while running waits for the next frame.
  void runPending();
  bool empty() const;
  // Throws away the work not run yet (its owner is going away).
  void drop();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
