#pragma once

#include <string>

namespace engine {

class EventLog;

// Opens a web address outside the app. Every open is the event line "url ADDRESS"; whether a
// browser actually came up is not reported back (the app ignores it).
class UrlOpener {
 public:
  explicit UrlOpener(EventLog& events) : events_(events) {}
  virtual ~UrlOpener() = default;
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  // False when no program could be started for it.
  virtual bool open(const std::string& url) = 0;

 protected:
  EventLog& events_;
};

// Headless runs: the address is only recorded.
class LoggingUrlOpener final : public UrlOpener {
 public:
  using UrlOpener::UrlOpener;
  bool open(const std::string& url) override;
};

// The desktop: the system's opener (xdg-open) gets the address as its one argument. No shell is
// involved, so whatever characters the address holds reach the opener unchanged.
class DesktopUrlOpener final : public UrlOpener {
 public:
  // `program` is looked up on PATH.
  explicit DesktopUrlOpener(EventLog& events, std::string program = "xdg-open");
  bool open(const std::string& url) override;

 private:
  std::string program_;
};

}  // namespace engine
