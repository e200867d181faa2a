#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
int64_t toMicros(float seconds) {
  return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
}
}  // namespace

void Scheduler::schedule(Node* owner, const std::string& key, float interval, Callback callback) {
  for (Entry& e : entries_) {
    if (e.raw == owner && e.key == key && !e.removed) {
      e.interval = toMicros(interval);
      e.callback = std::move(callback);
      return;
    }
  }
  entries_.push_back({WeakRef<Node>(owner), owner, key, toMicros(interval), 0, std::move(callback), false});
}

void Scheduler::unschedule(Node* owner, const std::string& key) {
  for (Entry& e : entries_)
    if (e.raw == owner && e.key == key) e.removed = true;
}

void Scheduler::unscheduleAll(Node* owner) {
  for (Entry& e : entries_)
    if (e.raw == owner) e.removed = true;
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.raw == owner && e.key == key && !e.removed; });
}

void Scheduler::update(float dt) {
  const int64_t step = toMicros(dt);
  // Entries added by callbacks during this pass start with the next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Node* owner = entries_[i].owner.get();
    if (entries_[i].removed || !owner) {
      entries_[i].removed = true;
      continue;
    }
    if (!owner->isRunning()) continue;
    RefPtr<Node> keepAlive(owner);
    if (entries_[i].interval <= 0) {
      Callback cb = entries_[i].callback;
      cb(dt);
      continue;
    }
    entries_[i].elapsed += step;
    // A callback that turns its own tick into a per-frame update (interval 0) ends the loop; its
    // per-frame calls start next frame.
    while (i < entries_.size() && !entries_[i].removed && entries_[i].interval > 0 &&
           entries_[i].elapsed >= entries_[i].interval) {
      entries_[i].elapsed -= entries_[i].interval;
      Callback cb = entries_[i].callback;  // the callback may reschedule or unschedule itself
      cb(static_cast<float>(entries_[i].interval) / 1e6f);
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace engine
