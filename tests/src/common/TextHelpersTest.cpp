/*
 * Tests the text, date and coordinate helpers against fixed values, then reads a book dictionary
 * through a real engine. The conversions work on UTF-8 input and cover empty text, sequences cut
 * short and characters too large for 16 bits. The date test changes the process time zone, and the
 * dictionary test fills and clears the static bookDict.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/DateUtils.h"
#include "common/GYPoint.h"
#include "common/GameUtil.h"

namespace {

TEST(GameUtil, FontUnicodeGivesFourUpperCaseDigits) {
  EXPECT_EQ(GameUtil::getFontUnicode16Str("中"), "4E2D");
  EXPECT_EQ(GameUtil::getFontUnicode16Str("一"), "4E00");
  EXPECT_EQ(GameUtil::getFontUnicode16Str("A"), "0041");
  EXPECT_EQ(GameUtil::getFontUnicode16Str("é"), "00E9");
  EXPECT_EQ(GameUtil::getFontUnicode16Str(""), "");
  // These four bytes encode U+1F600, which does not fit in four hex digits, so the result is
  // empty.
  EXPECT_EQ(GameUtil::getFontUnicode16Str("\xF0\x9F\x98\x80"), "");
}

TEST(GameUtil, ToTheHexKeepsLeadingZeros) {
  EXPECT_EQ(GameUtil::toTheHex(std::string("\x0A\xFF", 2)), "0AFF");
  EXPECT_EQ(GameUtil::toTheHex(""), "");
}

TEST(GameUtil, Utf8ToUnicodeWritesLittleEndianWithTerminator) {
  char out[16];
  // The filler is not zero, so the two terminating zero bytes checked below must have been written
  // by the call.
  std::memset(out, 0x55, sizeof out);
  // The result counts bytes without the terminator: two characters of two bytes each give 4, while
  // six bytes are written.
  ASSERT_EQ(GameUtil::Utf8ToUnicode("A中", out), 4);
  const unsigned char expected[] = {0x41, 0x00, 0x2D, 0x4E, 0x00, 0x00};
  EXPECT_EQ(std::memcmp(out, expected, sizeof expected), 0);
  EXPECT_EQ(GameUtil::Utf8ToUnicode("", out), 0);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0);
}

TEST(GameUtil, Utf8ToUnicodeRefusesWhatFitsNoSequence) {
  char out[32];
  EXPECT_EQ(GameUtil::Utf8ToUnicode("\xF0\x9F\x98\x80", out), -1);
  EXPECT_EQ(GameUtil::Utf8ToUnicode("a\xE4\xB8", out), -1);  // cut short
  EXPECT_EQ(GameUtil::Utf8ToUnicode("\x80", out), -1);
}

TEST(DateUtils, FormatsLocalTimeWithoutPadding) {
  setenv("TZ", "Asia/Shanghai", 1);
  // tzset makes the C library take up the changed TZ, so it follows each setenv.
  tzset();
  // The argument is in seconds, whatever the method name says. Zero is midnight UTC and so 8:00 in
  // Shanghai.
  EXPECT_EQ(DateUtils::getTimeStringByMills(0), "1970-1-1 8:0");
  // 2024-03-05 01:07:59 UTC is 9:07 in Shanghai.
  EXPECT_EQ(DateUtils::getTimeStringByMills(1709600879.9), "2024-3-5 9:7");
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(DateUtils::getTimeStringByMills(0), "1970-1-1 0:0");
}

TEST(GYPoint, MeasuresFromTheBottomForTheEngine) {
  // The y value is flipped within a height of 480: 480 - 0 = 480 and 480 - 480 = 0. The x value is
  // unchanged.
  EXPECT_EQ(GYPoint(10, 0).getGl_Y(), 480);
  EXPECT_EQ(GYPoint(10, 480).getGl_Y(), 0);
  EXPECT_EQ(GYPoint(10, 480).getGl_X(), 10);
}

}  // namespace

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"

namespace {

TEST(GameUtil, BookDictionaryIsTheDictEntryOfBooksPlist) {
  const auto dir = std::filesystem::temp_directory_path() / ("books-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "books.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>dict</key><dict>"
         "<key>b1</key><string>静夜思</string></dict><key>other</key><string>x</string></dict></plist>";
  engine::EngineOptions options;
  options.assetRoots = {dir.string()};
  options.dataDir = (dir / "data").string();
  {
    engine::Engine e(options);
    // bookDict is static and outlives the engine, so it is emptied before and after to keep
    // entries from passing between tests.
    GameUtil::bookDict.clear();
    engine::PlistValue::Dict books = GameUtil::getBookDictInstance();
    // The file's top level has two keys, but only the single entry under "dict" may come back.
    ASSERT_EQ(books.size(), 1u);
    EXPECT_EQ(books.at("b1").asText(), "静夜思");
  }
  std::filesystem::remove_all(dir);
  GameUtil::bookDict.clear();
}

}  // namespace
