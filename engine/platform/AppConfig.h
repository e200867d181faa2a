#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// What the app leaves to settings: where its web service and pages live, which CA bundle the
// HTTP client trusts, and its time-outs. Read from one small text file, overridable one key at a
// time (command line, tests).
//
// File format (UTF-8 text, one setting a line):
//
//   # A line whose first non-blank character is '#' is a comment; blank lines are ignored.
//   # Each setting is "key = value"; blanks around key and value are dropped. An unknown key, a
//   # line without '=', or a bad value is an error, and then nothing of the file is applied.
//   # No real host is known, so the defaults lie under the reserved top-level domain ".invalid",
//   # which never resolves: every request and page fails at once instead of reaching a stranger.
//   web_host = api.tintaroo.invalid        # form service, HTTPS POST to /app/*.php (host[:port])
//   cloud_host = cloud.tintaroo.invalid    # policy pages (HTTP) and the SDK list page (HTTPS)
//   filing_host = beian.tintaroo.invalid   # ICP filing lookup site, home page "/" over HTTPS
//   sdk_list_page = sdk_list.html          # file name of the SDK list page in html/sdk_collect/
//   ca_bundle =                            # PEM file of trusted CAs; empty: the system's
//   http_connect_timeout_ms = 10000        # connection set-up limit, milliseconds (1..86400000)
//   http_total_timeout_ms = 30000          # whole-request limit, milliseconds (1..86400000)
//   http_exit_grace_ms = 5000              # at the end, time left to what is queued (0..86400000)
//
// (The comments after the values above only explain them; in a real file a comment needs a line
// of its own, since a value runs to the end of its line.)
class AppConfig {
 public:
  struct Result {
    bool ok = true;
    // Why it failed: "config.txt:3: unknown key web_hots".
    std::string message;
    explicit operator bool() const { return ok; }
  };

  AppConfig();

  // Applies the whole file or, on any error, none of it. A file that cannot be read is an error.
  Result loadFile(const std::string& path);
  Result parse(std::string_view text, const std::string& origin = "config");
  Result set(const std::string& key, const std::string& value);
  // "key=value", as given on a command line.
  Result setAssignment(std::string_view assignment);

  const std::string& webHost() const { return values_.at("web_host"); }
  const std::string& cloudHost() const { return values_.at("cloud_host"); }
  const std::string& filingHost() const { return values_.at("filing_host"); }
  const std::string& sdkListPage() const { return values_.at("sdk_list_page"); }
  // Empty: the system's trusted certificates.
  const std::string& caBundle() const { return values_.at("ca_bundle"); }
  long connectTimeoutMs() const;
  long totalTimeoutMs() const;
  long exitGraceMs() const;

  const std::map<std::string, std::string>& values() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace engine
