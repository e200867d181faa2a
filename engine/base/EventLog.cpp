/*
 * Collects lines under one mutex and hands out copies, so callers can read them while other
 * threads add more.
 */
#include "engine/base/EventLog.h"

#include <algorithm>

namespace engine {

void EventLog::add(std::string line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
}

std::vector<std::string> EventLog::takeNew() {
  std::lock_guard lock(mutex_);
  // Lines are not removed, so taken_ stays a valid index of the first line not yet handed out.
  std::vector<std::string> out(lines_.begin() + static_cast<long>(taken_), lines_.end());
  taken_ = lines_.size();
  return out;
}

std::vector<std::string> EventLog::all() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool EventLog::contains(const std::string& line) const {
  std::lock_guard lock(mutex_);
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine
