/*
 * Checks a table of texts and numbers loaded from a property list, and the plist reading beneath
 * it. The fixture writes files into a folder that Files uses as its asset root, the table loads
 * them by name, and lookups are compared with the expected values. Missing keys and unusable files
 * show up in the shared event log.
 */
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <fstream>

#include "engine/base/EventLog.h"
#include "engine/platform/Files.h"
#include "engine/storage/TextTable.h"
#include "tests/engine/platform/TempDir.h"

using namespace engine;

namespace {

std::string xmlPlist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">" +
         body + "</plist>\n";
}

// Holds numbers in several forms: as integers, as text, with spaces around them, with trailing
// letters and as a fraction. One dictionary thus covers the conversions of both lookups.
const std::string sampleDict =
    "<dict>"
    "<key>menu_title</key><string>汉字乐园</string>"
    "<key>game301_anim_num_1</key><integer>12</integer>"
    "<key>count_text</key><string>7</string>"
    "<key>padded_count</key><string> 42 </string>"
    "<key>negative</key><integer>-3</integer>"
    "<key>not_a_number</key><string>12abc</string>"
    "<key>ratio</key><real>2.75</real>"
    "<key>hint</key><string>点-击 || 开始</string>"
    "</dict>";

std::string toBinary(const std::string& xml) {
  plist_t root = nullptr;
  plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
  char* bin = nullptr;
  uint32_t length = 0;
  plist_to_bin(root, &bin, &length);
  // Copied with its length because binary data may contain zero bytes, and before the library's
  // buffer is freed. The buffer and the tree are released separately.
  std::string out(bin, length);
  plist_to_bin_free(bin);
  plist_free(root);
  return out;
}

class TextTableTest : public ::testing::Test {
 protected:
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  TempDir dir;
  EventLog events;
  // Members are initialised in the order they are declared, so dir and events must come before
  // files, and files before table.
  Files files{{dir.path()}, dir / "data", events};
  TextTable table{files, events};
};

struct Format {
  const char* name;
  bool binary;
};

class TextTableFormats : public TextTableTest, public ::testing::WithParamInterface<Format> {};

TEST_P(TextTableFormats, LooksUpTextsAndNumbers) {
  const std::string xml = xmlPlist(sampleDict);
  write("strings.plist", GetParam().binary ? toBinary(xml) : xml);
  ASSERT_TRUE(table.load("strings.plist"));
  EXPECT_EQ(table.text("menu_title"), "汉字乐园");
  EXPECT_EQ(table.text("hint"), "点-击 || 开始");
  EXPECT_EQ(table.text("game301_anim_num_1"), "12");
  EXPECT_EQ(table.integer("game301_anim_num_1"), 12);
  EXPECT_EQ(table.integer("count_text"), 7);
  EXPECT_EQ(table.integer("padded_count"), 42);
  EXPECT_EQ(table.integer("negative"), -3);
  // Trailing letters make the whole text count as no number: the result is 0, not 12.
  EXPECT_EQ(table.integer("not_a_number"), 0);
  EXPECT_EQ(table.integer("menu_title"), 0);
  // The fraction is cut off, not rounded, or 2.75 would give 3.
  EXPECT_EQ(table.integer("ratio"), 2);
  // A value that is present but not numeric gives 0 without an event.
  EXPECT_TRUE(events.all().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, TextTableFormats, ::testing::Values(Format{"xml", false}, Format{"binary", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// When the values sit under "data" beside a "metadata" entry, the inner dictionary becomes the
// table and the wrapper's own keys are not visible.
TEST_F(TextTableTest, ReadsTheDataOfAMetadataWrapper) {
  write("strings.plist", xmlPlist("<dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict>"
                                  "<key>data</key><dict><key>ok</key><string>好</string></dict></dict>"));
  ASSERT_TRUE(table.load("strings.plist"));
  EXPECT_EQ(table.text("ok"), "好");
  EXPECT_FALSE(table.contains("metadata"));
}

// Both lookups share one record of reported keys: "absent" is asked for three times, through text
// and integer, yet gives one line.
TEST_F(TextTableTest, LogsEachMissingKeyOnce) {
  write("strings.plist", xmlPlist(sampleDict));
  ASSERT_TRUE(table.load("strings.plist"));
  EXPECT_EQ(table.text("absent"), "");
  EXPECT_EQ(table.integer("absent"), 0);
  EXPECT_EQ(table.text("absent"), "");
  EXPECT_EQ(table.integer("game301_anim_num_99"), 0);
  EXPECT_EQ(events.all(), (std::vector<std::string>{"missing text absent", "missing text game301_anim_num_99"}));
}

struct BrokenFile {
  const char* name;
  const char* bytes;  // null: no file at all
  const char* event;
};

class TextTableBroken : public TextTableTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(TextTableBroken, GivesAnEmptyTableAndAnEventLine) {
  // A good file is loaded first, so the checks below also show that a failed load discards the
  // earlier entries.
  write("strings.plist", xmlPlist(sampleDict));
  ASSERT_TRUE(table.load("strings.plist"));
  if (GetParam().bytes) write("other.plist", GetParam().bytes);
  EXPECT_FALSE(table.load("other.plist"));
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.text("menu_title"), "");
  EXPECT_EQ(table.integer("game301_anim_num_1"), 0);
  EXPECT_TRUE(events.contains(GetParam().event));
}

// The event tells a file that is not there from one that cannot be used. The arrayAtTop case is a
// well-formed plist, but a table needs a dictionary at the top.
INSTANTIATE_TEST_SUITE_P(
    Files, TextTableBroken,
    ::testing::Values(
        BrokenFile{"missing", nullptr, "missing plist other.plist"}, BrokenFile{"empty", "", "bad plist other.plist"},
        BrokenFile{"truncatedXml", "<?xml version=\"1.0\"?><plist><dict><key>a</key><str", "bad plist other.plist"},
        BrokenFile{"notAPlist", "menu_title = hello\n", "bad plist other.plist"},
        BrokenFile{"truncatedBinary", "bplist00\xd1\x01\x02", "bad plist other.plist"},
        BrokenFile{"arrayAtTop", "<plist><array><string>a</string></array></plist>", "bad plist other.plist"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTableTest, ReadsADictionaryEntryOfAnotherPlist) {
  write("books.plist", xmlPlist("<dict><key>dict</key><dict><key>b1</key><array><string>静夜思</string>"
                                "<integer>4</integer><true/></array></dict></dict>"));
  const PlistValue::Dict books = readPlistDictionary(files, "books.plist", events);
  const PlistValue& b1 = books.at("dict")["b1"];
  ASSERT_EQ(b1.kind(), PlistValue::Kind::Array);
  // Asserted, not merely expected, because the lines below index up to element 2.
  ASSERT_EQ(b1.asArray().size(), 3u);
  EXPECT_EQ(b1.asArray()[0].asText(), "静夜思");
  EXPECT_EQ(b1.asArray()[1].asInteger(), 4);
  EXPECT_EQ(b1.asArray()[2].kind(), PlistValue::Kind::Bool);
  // Looking up a missing key in a nested dictionary gives a none value.
  EXPECT_TRUE(books.at("dict")["absent"].isNone());
}

// Nesting of 200 arrays must be refused with an empty result, while two levels parse. The exact
// limit between them is not fixed here.
TEST(PlistValue, RefusesNestingTooDeepToWalk) {
  std::string body;
  for (int i = 0; i < 200; ++i) body += "<array>";
  for (int i = 0; i < 200; ++i) body += "</array>";
  EXPECT_FALSE(PlistValue::parse(xmlPlist(body)).has_value());
  EXPECT_TRUE(PlistValue::parse(xmlPlist("<array><array/></array>")).has_value());
}

}  // namespace
