/*
 * Checks the text model behind an edit box without an engine or a window: UTF-8 cleaning, counting
 * and cutting first, then insertion, deletion and limits on top of them. Lengths and limits are in
 * whole characters, never bytes, and no operation may leave part of a character behind. The result
 * of an insert tells apart a changed text and a pressed return, and either can happen without the
 * other.
 */
#include <gtest/gtest.h>

#include "engine/ui/EditText.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Bad bytes are dropped without a replacement character, and the good text around them closes up.
// Some literals are split because a hex escape runs on through any hex digit: "\xB8b" would read
// the b as part of the number.
TEST(Utf8, MalformedSequencesAreLeftOutAndWholeCharactersKept) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"abc", "abc"},
      {"中文", "中文"},
      {"\xE4\xB8", ""},  // a Chinese character cut short
      {"a\xE4\xB8"
       "b",
       "ab"},  // ... in the middle
      {"\x80\xBF"
       "x",
       "x"},                                     // stray continuation bytes
      {"\xC0\xAF", ""},                          // overlong "/"
      {"\xED\xA0\x80", ""},                      // a surrogate
      {"\xF4\x90\x80\x80", ""},                  // beyond U+10FFFF
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes
      {"\xFF"
       "é",
       "é"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::wellFormed(c.in), c.out) << c.in;
}

// A character counts as one whether it takes one, three or four bytes. Asking for more characters
// than there are gives the whole text, and popping from an empty string returns false.
TEST(Utf8, CountsCutsAndPopsWholeCharacters) {
  EXPECT_EQ(utf8::characterCount("a中b文😀"), 5u);
  EXPECT_EQ(utf8::firstCharacters("a中b文", 2), "a中");
  EXPECT_EQ(utf8::firstCharacters("a中", 9), "a中");
  std::string s = "a中😀";
  EXPECT_TRUE(utf8::popBack(s));
  EXPECT_EQ(s, "a中");
  EXPECT_TRUE(utf8::popBack(s));
  EXPECT_TRUE(utf8::popBack(s));
  EXPECT_FALSE(utf8::popBack(s));
}

// 499 and 1 fill the box at three bytes each, hence 1500 bytes. A one-byte letter is refused just
// like a three-byte character once the count is at 500.
TEST(EditText, FiveHundredChineseCharactersFillABoxOfFiveHundred) {
  EditText box;
  box.setMaxLength(500);
  EXPECT_TRUE(box.insert(repeat("汉", 499)).changed);
  EXPECT_TRUE(box.insert("字").changed);
  EXPECT_EQ(box.length(), 500u);
  EXPECT_EQ(box.text().size(), 1500u);
  EXPECT_FALSE(box.insert("多").changed);
  EXPECT_FALSE(box.insert("a").changed);
  EXPECT_EQ(box.length(), 500u);
}

TEST(EditText, TypingPastTheLimitKeepsWholeCharactersOnly) {
  struct Case {
    int limit;
    std::string before, typed, after;
    bool changed;
  };
  // An insert that doesn't fit is cut to the room left: with a limit of 3 and "ab" present, only
  // the first of two characters goes in. A limit of 0 means none, so all 600 stay. In the last row
  // the broken sequence is dropped, leaving "az".
  const Case cases[] = {
      {3, "", "中文字多", "中文字", true},
      {3, "ab", "中文", "ab中", true},
      {30, repeat("x", 29), "联系", repeat("x", 29) + "联", true},
      {2, "中文", "z", "中文", false},
      {0, "", repeat("好", 600), repeat("好", 600), true},
      {5, "", "a\xE4\xB8z", "az", true},
  };
  for (const Case& c : cases) {
    EditText box;
    box.setMaxLength(c.limit);
    box.insert(c.before);
    EXPECT_EQ(box.insert(c.typed).changed, c.changed) << c.typed;
    EXPECT_EQ(box.text(), c.after) << c.typed;
    EXPECT_EQ(box.length(), utf8::characterCount(c.after));
  }
}

// In the free mode "\r\n" and a lone "\r" both become "\n", so four letters and three breaks make
// 7. In the single-line mode the first break ends the insert: "ab" goes in and "cd" is lost.
TEST(EditText, LineBreaksGoInOnlyWhereAnyTextIsAllowed) {
  EditText any;
  EXPECT_FALSE(any.insert("a\nb\r\nc\rd").returnPressed);
  EXPECT_EQ(any.text(), "a\nb\nc\nd");
  EXPECT_EQ(any.length(), 7u);

  EditText line;
  line.setMode(EditText::Mode::SingleLine);
  const EditText::Typed typed = line.insert("ab\ncd");
  EXPECT_TRUE(typed.changed);
  EXPECT_TRUE(typed.returnPressed);
  EXPECT_EQ(line.text(), "ab");
  // A return on its own leaves the text as it was but is still signalled.
  const EditText::Typed onlyReturn = line.insert("\n");
  EXPECT_FALSE(onlyReturn.changed);
  EXPECT_TRUE(onlyReturn.returnPressed);
  EXPECT_EQ(line.text(), "ab");
}

// The three characters take four, three and one bytes from the end, and each goes in one step. A
// fourth deletion finds nothing and says so.
TEST(EditText, BackspaceRemovesOneWholeCharacter) {
  EditText box;
  box.insert("a好😀");
  EXPECT_TRUE(box.deleteBackward());
  EXPECT_EQ(box.text(), "a好");
  EXPECT_TRUE(box.deleteBackward());
  EXPECT_TRUE(box.deleteBackward());
  EXPECT_FALSE(box.deleteBackward());
  EXPECT_EQ(box.length(), 0u);
}

// Setting text follows the same rules as typing: the stray byte is dropped and four of the six
// characters are kept.
TEST(EditText, TextSetByCodeIsCleanedAndHeldToTheLimit) {
  EditText box;
  box.setMaxLength(4);
  box.setText("意见反馈内容\xE4");
  EXPECT_EQ(box.text(), "意见反馈");
  EXPECT_EQ(box.length(), 4u);
}

}  // namespace
}  // namespace engine::ui
