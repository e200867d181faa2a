/*
 * Keeps the settings as strings in one map, filled from a table that gives each key its default
 * and the shape its value must have. Text passes from loadFile() through parse() and
 * setAssignment() to set(), which checks a value before storing it. The time-out getters convert
 * on each call and rely on that check having left only short runs of digits.
 */
#include "engine/platform/AppConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Selects the check in checkValue(). GraceMillis differs from Millis only in allowing 0.
enum class Shape { Host, FileName, Path, Millis, GraceMillis };

struct Setting {
  const char* key;
  const char* fallback;
  Shape shape;
};

// The constructor copies these fallbacks without checkValue(), so a new row must already fit its
// own shape; a time-out fallback without digits would make its getter throw.
constexpr Setting settings[] = {
    {"web_host", "api.tintaroo.invalid", Shape::Host},
    {"cloud_host", "cloud.tintaroo.invalid", Shape::Host},
    {"filing_host", "beian.tintaroo.invalid", Shape::Host},
    {"sdk_list_page", "sdk_list.html", Shape::FileName},
    {"ca_bundle", "", Shape::Path},
    {"http_connect_timeout_ms", "10000", Shape::Millis},
    {"http_total_timeout_ms", "30000", Shape::Millis},
    {"http_exit_grace_ms", "5000", Shape::GraceMillis},
};

// One day: 24 * 60 * 60 * 1000. The range message in checkValue() spells the number out, so change
// both together.
constexpr long maxMillis = 86400000;

const Setting* findSetting(const std::string& key) {
  for (const Setting& s : settings)
    if (key == s.key) return &s;
  return nullptr;
}

// Explicit ASCII ranges keep the result independent of the locale and refuse the bytes of
// non-ASCII letters. Empty text passes, which is why callers test for it first.
bool allOf(const std::string& text, std::string_view allowed) {
  for (char c : text) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum && allowed.find(c) == std::string_view::npos) return false;
  }
  return true;
}

// Values end up inside addresses; a character such as '/', '@' or '?' would change which server
// or page an address names, so only what belongs in that part of an address is accepted.
std::string checkValue(Shape shape, const std::string& value) {
  switch (shape) {
    case Shape::Host:
      // "localhost:8080" and "[::1]:80" pass; "host/page" fails on the slash.
      if (value.empty() || !allOf(value, ".-:[]")) return "is not a host name or host:port";
      return {};
    case Shape::FileName:
      // "." and ".." consist of allowed characters but name folders, so they are refused
      // separately.
      if (value.empty() || value == "." || value == ".." || !allOf(value, ".-_~%")) return "is not a plain file name";
      return {};
    case Shape::Path:
      if (value.find('\0') != std::string::npos) return "is not a path";
      return {};
    case Shape::Millis:
    case Shape::GraceMillis: {
      // Nine digits give at most 999999999, which fits even a 32-bit long, so stol cannot throw.
      // Leading zeros count towards the nine, and a sign is refused.
      if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos)
        return "is not a number of milliseconds";
      const long ms = std::stol(value);
      const long least = shape == Shape::GraceMillis ? 0 : 1;
      if (ms < least || ms > maxMillis) return "is out of range (" + std::to_string(least) + "..86400000 ms)";
      return {};
    }
  }
  return {};
}

// Dropping '\r' lets files with CRLF line ends parse alike. The result is a view into the caller's
// text and must not outlive it.
std::string_view trim(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

AppConfig::Result failure(std::string message) {
  return {false, std::move(message)};
}

}  // namespace

AppConfig::AppConfig() {
  for (const Setting& s : settings) values_[s.key] = s.fallback;
}

AppConfig::Result AppConfig::set(const std::string& key, const std::string& value) {
  const Setting* setting = findSetting(key);
  if (!setting) return failure("unknown key " + key);
  const std::string problem = checkValue(setting->shape, value);
  if (!problem.empty()) return failure(key + ": \"" + value + "\" " + problem);
  values_[key] = value;
  return {};
}

AppConfig::Result AppConfig::setAssignment(std::string_view assignment) {
  // Only the first '=' splits, so "ca_bundle=/a=b.pem" gives the value "/a=b.pem".
  const size_t eq = assignment.find('=');
  if (eq == std::string_view::npos) return failure("expected key=value: " + std::string(assignment));
  return set(std::string(trim(assignment.substr(0, eq))), std::string(trim(assignment.substr(eq + 1))));
}

AppConfig::Result AppConfig::parse(std::string_view text, const std::string& origin) {
  // Lines are applied to a copy that replaces this object only after the last one succeeds.
  // Starting from the current values keeps keys the text doesn't mention; a key given twice takes
  // its last value.
  AppConfig next = *this;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    // Without a final newline `end` is npos: the substr above has taken the whole rest, and
    // emptying the text ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    Result r = next.setAssignment(line);
    if (!r) return failure(origin + ":" + std::to_string(lineNo) + ": " + r.message);
  }
  *this = std::move(next);
  return {};
}

AppConfig::Result AppConfig::loadFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return failure(path + ": cannot be read");
  std::ifstream in(path, std::ios::binary);
  if (!in) return failure(path + ": cannot be read");
  std::ostringstream text;
  // An empty file sets the fail bit on `text`, not on `in`, so it parses as a file with no
  // settings.
  text << in.rdbuf();
  if (in.bad()) return failure(path + ": cannot be read");
  return parse(text.str(), path);
}

long AppConfig::connectTimeoutMs() const {
  return std::stol(values_.at("http_connect_timeout_ms"));
}

long AppConfig::totalTimeoutMs() const {
  return std::stol(values_.at("http_total_timeout_ms"));
}

long AppConfig::exitGraceMs() const {
  return std::stol(values_.at("http_exit_grace_ms"));
}

}  // namespace engine
