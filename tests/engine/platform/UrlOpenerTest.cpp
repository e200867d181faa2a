/*
 * Tests that opening an address runs the desktop's opener program with exactly that address, and
 * that the address is logged. The fixture puts a shell script named xdg-open first on PATH, and
 * the script leaves its arguments as files in the fixture's folder. Each test opens an address,
 * then compares those files and the event log with what was asked for. The script's count file is
 * the signal that a run is complete, so it must be cleared before the next run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/EventLog.h"
#include "engine/platform/UrlOpener.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Puts a fake "xdg-open" first on PATH that writes how many arguments it got, and each one, into
// files of its own directory.
class UrlOpenerTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in the string itself, so dir_ can be set only after the call.
    std::string pattern = (fs::temp_directory_path() / "tintaroo-opener-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::path script = dir_ / "xdg-open";
    // The stream is a temporary, closed at the end of this statement, so the script is whole
    // before it is made executable. The script writes count last and under another name, then
    // renames it: once count exists, it and the argument files are complete.
    std::ofstream(script) << "#!/bin/sh\n"
                             "dir=$(dirname \"$0\")\n"
                             "i=0\n"
                             "for a in \"$@\"; do i=$((i+1)); printf '%s' \"$a\" > \"$dir/arg$i\"; done\n"
                             "printf '%s' \"$#\" > \"$dir/count.part\"\n"
                             "mv \"$dir/count.part\" \"$dir/count\"\n";
    fs::permissions(script, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    // The old PATH stays behind the new folder because the script itself needs dirname and mv.
    setenv("PATH", (dir_.string() + ":" + savedPath_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The fake opener's arguments once it has run (bounded wait), or nothing.
  std::optional<std::vector<std::string>> argumentsReceived() {
    // Polls up to 1000 times, 10 ms apart, so a run that never happens gives up after about ten
    // seconds.
    for (int i = 0; i < 1000 && !fs::exists(dir_ / "count"); ++i) std::this_thread::sleep_for(10ms);
    if (!fs::exists(dir_ / "count")) return std::nullopt;
    std::vector<std::string> arguments;
    int count = std::stoi(readFile(dir_ / "count"));
    // The script raises its counter before writing, so the files start at arg1.
    for (int i = 1; i <= count; ++i) arguments.push_back(readFile(dir_ / ("arg" + std::to_string(i))));
    return arguments;
  }

  // Removes the last run's results but keeps the script. With an old count left behind,
  // argumentsReceived would return at once with the previous address.
  void forgetRun() {
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename() != "xdg-open") fs::remove(entry.path());
    }
  }

  fs::path dir_;
  std::string savedPath_;
  engine::EventLog events_;
};

TEST_F(UrlOpenerTest, DesktopOpenerHandsTheAddressOverAsOneUnchangedArgument) {
  // Each address holds something that a shell or an option parser could alter: a trailing space,
  // quotes and expansions, a line break and a tab, leading dashes, or bytes outside ASCII.
  const std::vector<std::string> urls = {
      "http://pages.invalid/html/yszc/yszc_tintaroo_v10.html ",
      "https://x.invalid/a?b=1&c=2;rm -rf \"$HOME\"|cat>/tmp/x`id`$(id)'\\*?~#!{}[]<>",
      "https://x.invalid/line\nbreak\ttab",
      "--help",
      "https://\xe5\xb0\x8f.invalid/\xe5\xad\x97",
  };
  engine::DesktopUrlOpener opener(events_);
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    forgetRun();
    EXPECT_TRUE(opener.open(url));
    auto arguments = argumentsReceived();
    ASSERT_TRUE(arguments.has_value()) << "the opener never ran";
    EXPECT_EQ(*arguments, std::vector<std::string>{url});
    EXPECT_EQ(events_.takeNew(), std::vector<std::string>{"url " + url});
  }
}

TEST_F(UrlOpenerTest, MissingOpenerProgramFailsButTheAddressIsStillRecorded) {
  engine::DesktopUrlOpener opener(events_, "tintaroo-no-such-opener");
  EXPECT_FALSE(opener.open("https://beian.invalid/"));
  EXPECT_EQ(events_.takeNew(), std::vector<std::string>{"url https://beian.invalid/"});
}

TEST_F(UrlOpenerTest, HeadlessOpenerOnlyRecordsTheAddress) {
  engine::LoggingUrlOpener opener(events_);
  EXPECT_TRUE(opener.open("http://pages.invalid/html/yhxy/yhxy_tintaroo.html"));
  EXPECT_EQ(events_.takeNew(), std::vector<std::string>{"url http://pages.invalid/html/yhxy/yhxy_tintaroo.html"});
  // A missing file proves little straight after the call, so a wrongly started opener gets a
  // moment to write it.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(fs::exists(dir_ / "count"));
}

}  // namespace
