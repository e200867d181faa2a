#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Every outward effect of the app as one line ("sound effect ef_btn.mp3", "scene MenuSence", ...),
// so that tests and the headless driver can observe what a user would see or hear happen.
// Thread-safe: workers (texture loads, HTTP) add lines too.
class EventLog {
 public:
  void add(std::string line);
  // The lines added since the previous call.
  std::vector<std::string> takeNew();
  std::vector<std::string> all() const;
  bool contains(const std::string& line) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  size_t taken_ = 0;
};

}  // namespace engine
