#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Ticks of nodes. Time is counted in whole microseconds, so a tick at an interval fires exactly
// as many times as the interval fits into the elapsed time, however long the run. A node's
// ticks advance only while it is in the running scene, and never after it is gone.
class Scheduler {
 public:
  using Callback = std::function<void(float)>;

  // interval 0 means every frame, with the frame time as argument. Scheduling a key again
  // replaces its interval and callback.
  void schedule(Node* owner, const std::string& key, float interval, Callback callback);
  void unschedule(Node* owner, const std::string& key);
  void unscheduleAll(Node* owner);
  bool isScheduled(const Node* owner, const std::string& key) const;
  void update(float dt);

 private:
  struct Entry {
    WeakRef<Node> owner;
    const Node* raw;
    std::string key;
    int64_t interval;
    int64_t elapsed;
    Callback callback;
    bool removed;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
