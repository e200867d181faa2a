/*
 * Checks the settings an AppConfig starts with and the ways to change them: a whole text, a file,
 * one assignment, or a key with its value. Parsing is all or nothing, so one bad line leaves the
 * earlier values in place, and the error names the source, the line and the reason. Failures come
 * back as a Result that tests as false and carries a message.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/AppConfig.h"
#include "tests/engine/platform/TempDir.h"

using namespace engine;

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  // The length is compared first because the subtraction is unsigned and would wrap round for a
  // text shorter than the tail.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(AppConfig, DefaultsNameReservedHostsAndTheSystemCertificates) {
  AppConfig config;
  // The top-level domain .invalid is reserved and never resolves, so an app without a
  // configuration file cannot reach a real server by accident.
  for (const std::string& host : {config.webHost(), config.cloudHost(), config.filingHost()})
    EXPECT_TRUE(endsWith(host, ".invalid")) << host;
  EXPECT_EQ(config.caBundle(), "");
  EXPECT_FALSE(config.sdkListPage().empty());
  EXPECT_GT(config.connectTimeoutMs(), 0);
  // The total time includes connecting, so a smaller total would make the connect limit pointless.
  EXPECT_GE(config.totalTimeoutMs(), config.connectTimeoutMs());
  EXPECT_EQ(config.exitGraceMs(), 5000);
}

TEST(AppConfig, ReadsKeyValueLinesWithCommentsAndBlanks) {
  AppConfig config;
  // The lines mix blanks around keys and values, a Windows line ending, an indented comment and a
  // last line without a line break.
  AppConfig::Result r = config.parse(
      "# service hosts\n"
      "\n"
      "  web_host =  127.0.0.1:8443  \r\n"
      "cloud_host=pages.example.test\n"
      "   # indented comment\n"
      "sdk_list_page = sdk_v2.html\n"
      "ca_bundle = /tmp/my ca.pem\n"
      "http_connect_timeout_ms = 250\n"
      "http_total_timeout_ms=1500");
  ASSERT_TRUE(r) << r.message;
  EXPECT_EQ(config.webHost(), "127.0.0.1:8443");
  EXPECT_EQ(config.cloudHost(), "pages.example.test");
  // The text does not mention this key, so it keeps its default.
  EXPECT_EQ(config.filingHost(), "beian.tintaroo.invalid");
  EXPECT_EQ(config.sdkListPage(), "sdk_v2.html");
  // Only the blanks around a value are dropped; the one inside the path stays.
  EXPECT_EQ(config.caBundle(), "/tmp/my ca.pem");
  EXPECT_EQ(config.connectTimeoutMs(), 250);
  EXPECT_EQ(config.totalTimeoutMs(), 1500);
}

struct BadLine {
  const char* name;
  const char* line;
  const char* reason;
};

class AppConfigBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(AppConfigBadLine, IsAnErrorNamingTheLineAndAppliesNothing) {
  AppConfig config;
  const std::string text = std::string("web_host = good.example.test\n") + GetParam().line + "\n";
  AppConfig::Result r = config.parse(text, "tintaroo.conf");
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("tintaroo.conf:2:"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find(GetParam().reason), std::string::npos) << r.message;
  // Still the default: the good first line must not take effect when a later line fails.
  EXPECT_EQ(config.webHost(), "api.tintaroo.invalid");
}

// The reason depends on the kind of mistake: -5, 1.5 and a word are not numbers, while 0 and
// 999999999 are read as numbers and then fail the range check.
INSTANTIATE_TEST_SUITE_P(
    Lines, AppConfigBadLine,
    ::testing::Values(BadLine{"unknownKey", "web_hots = x.test", "unknown key web_hots"},
                      BadLine{"noEquals", "web_host x.test", "expected key=value"},
                      BadLine{"hostWithPath", "web_host = evil.test/steal?", "not a host"},
                      BadLine{"hostWithUser", "cloud_host = user@evil.test", "not a host"},
                      BadLine{"hostWithBlank", "filing_host = a b", "not a host"},
                      BadLine{"emptyHost", "web_host =", "not a host"},
                      BadLine{"pageLeavingFolder", "sdk_list_page = ../admin.html", "not a plain file name"},
                      BadLine{"pageInSubfolder", "sdk_list_page = a/b.html", "not a plain file name"},
                      BadLine{"timeoutWord", "http_total_timeout_ms = soon", "not a number"},
                      BadLine{"timeoutNegative", "http_total_timeout_ms = -5", "not a number"},
                      BadLine{"timeoutZero", "http_connect_timeout_ms = 0", "out of range"},
                      BadLine{"timeoutHuge", "http_connect_timeout_ms = 999999999", "out of range"},
                      BadLine{"timeoutFraction", "http_connect_timeout_ms = 1.5", "not a number"},
                      BadLine{"graceNegative", "http_exit_grace_ms = -1", "not a number"},
                      BadLine{"graceHuge", "http_exit_grace_ms = 999999999", "out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppConfig, OverridesReplaceSingleValuesAndRejectUnknownKeys) {
  AppConfig config;
  EXPECT_TRUE(config.setAssignment("web_host=localhost:4443"));
  EXPECT_TRUE(config.set("http_total_timeout_ms", "400"));
  EXPECT_EQ(config.webHost(), "localhost:4443");
  EXPECT_EQ(config.totalTimeoutMs(), 400);
  // No grace at all is a choice; a time-out of zero is not.
  EXPECT_TRUE(config.set("http_exit_grace_ms", "0"));
  EXPECT_EQ(config.exitGraceMs(), 0);
  AppConfig::Result unknown = config.setAssignment("colour=red");
  EXPECT_FALSE(unknown);
  EXPECT_EQ(unknown.message, "unknown key colour");
  // Without an equals sign there is no value to set, and the host set earlier must stay.
  EXPECT_FALSE(config.setAssignment("web_host"));
  EXPECT_EQ(config.webHost(), "localhost:4443");
}

TEST(AppConfig, LoadsAFileAndReportsOneThatCannotBeRead) {
  TempDir dir;
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // file is loaded.
  std::ofstream(dir / "tintaroo.conf") << "filing_host = filing.example.test\n";
  AppConfig config;
  ASSERT_TRUE(config.loadFile(dir / "tintaroo.conf"));
  EXPECT_EQ(config.filingHost(), "filing.example.test");
  // A folder is tried too, since on Linux opening one for reading can succeed and only the read
  // itself fails.
  for (const std::string& path : {dir / "absent.conf", dir.path()}) {
    AppConfig::Result r = config.loadFile(path);
    EXPECT_FALSE(r) << path;
    EXPECT_NE(r.message.find("cannot be read"), std::string::npos);
  }
  EXPECT_EQ(config.filingHost(), "filing.example.test");
}

}  // namespace
