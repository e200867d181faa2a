/*
 * Checks line breaking, text drawing, UTF-8 conversion and the parser of text-format bitmap fonts.
 * Layout and drawing run on a fake font with fixed cells, so the expected breaks and pixels can be
 * worked out by hand. The wrapping cases decode UTF-8, lay out code points and encode each line
 * again, so they also lean on the conversion tested further down. The bitmap font tests hand the
 * parser a literal description and a callback that supplies the page pictures.
 */
#include <gtest/gtest.h>

#include "engine/render/BitmapFont.h"
#include "engine/render/TextLayout.h"
#include "engine/render/sdl/TrueTypeFont.h"

using namespace engine;

namespace {

// Every character 10 pixels wide, lines 12 high; draws a 10 x 12 block per non-blank character.
class BlockFont final : public Font {
 public:
  int lineHeight() const override { return 12; }
  int measure(const std::u32string& text) const override { return 10 * static_cast<int>(text.size()); }
  void draw(const std::u32string& text, Image& canvas, int x, int y) const override {
    for (char32_t c : text) {
      // A blank paints nothing but still moves x on, which keeps draw in step with measure.
      if (c != U' ')
        for (int dy = 0; dy < 12; ++dy)
          for (int dx = 0; dx < 10; ++dx) canvas.setPixel(x + dx, y + dy, {255, 255, 255, 255});
      x += 10;
    }
  }
};

std::vector<std::string> lines(const std::string& text, float width) {
  std::vector<std::string> out;
  for (const auto& l : layoutLines(BlockFont(), decodeUtf8(text), width)) out.push_back(encodeUtf8(l));
  return out;
}

// The name becomes part of the generated test's name, so it must be unique and made of characters
// that GoogleTest accepts there. The width is in pixels; 0 turns wrapping off, while line breaks
// in the text still split it.
struct WrapCase {
  const char* name;
  const char* text;
  float width;
  std::vector<std::string> expected;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheScriptAllows) {
  EXPECT_EQ(lines(GetParam().text, GetParam().width), GetParam().expected);
}

// At 40 pixels four characters fit, but 。 may not start a line, so 月 moves down with it. At 30
// pixels 《 may not end a line, so the first line stops after two characters. In the mixed case
// "pinyin" fills its 60 pixels exactly and the blanks on both sides vanish at the breaks.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    ::testing::Values(WrapCase{"noWidthNoWrap", "床前明月光疑是", 0, {"床前明月光疑是"}},
                      WrapCase{"chineseBetweenAnyTwo", "床前明月光疑是", 30, {"床前明", "月光疑", "是"}},
                      WrapCase{"latinAtBlanks", "ab cd ef", 50, {"ab cd", "ef"}},
                      WrapCase{"blanksAtTheBreakDropped", "ab   cd", 30, {"ab", "cd"}},
                      WrapCase{"longWordCut", "abcdefg", 30, {"abc", "def", "g"}},
                      WrapCase{"mixed", "拼音 pinyin 学", 60, {"拼音", "pinyin", "学"}},
                      WrapCase{"lineBreaks", "春眠\n\n不觉晓", 0, {"春眠", "", "不觉晓"}},
                      WrapCase{"closingPunctuationStaysOnItsLine", "床前明月。光", 40, {"床前明", "月。光"}},
                      WrapCase{
                          "openingPunctuationGoesWithWhatFollows", "读读《静夜思》", 30, {"读读", "《静夜", "思》"}},
                      WrapCase{"leadingBlanksKept", "   1.5", 0, {"   1.5"}},
                      WrapCase{"leadingBlanksKeptWhenWrapping", "  ab", 40, {"  ab"}}, WrapCase{"empty", "", 30, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderText, BoxSetsTheSizeAndAlignmentPlacesTheLines) {
  Size size;
  TextStyle style{{50, 40}, TextHAlignment::Right, TextVAlignment::Bottom};
  Image img = renderText(BlockFont(), "ab", style, size);
  EXPECT_EQ(size, (Size{50, 40}));
  // The text is 20 x 12, so right and bottom put it at x 30..49, y 28..39. The next two probes lie
  // left of it and above it.
  EXPECT_EQ(img.pixel(45, 35).a, 255);
  EXPECT_EQ(img.pixel(25, 35).a, 0);
  EXPECT_EQ(img.pixel(45, 20).a, 0);
  style = {{50, 40}, TextHAlignment::Center, TextVAlignment::Center};
  img = renderText(BlockFont(), "ab", style, size);
  // Centred, the text starts at x (50 - 20) / 2 = 15 and y (40 - 12) / 2 = 14, so the probes at 14
  // and 13 just miss it.
  EXPECT_EQ(img.pixel(16, 20).a, 255);
  EXPECT_EQ(img.pixel(14, 20).a, 0);
  EXPECT_EQ(img.pixel(16, 13).a, 0);
}

TEST(RenderText, WithoutABoxTheSizeIsTheText) {
  Size size;
  Image img = renderText(BlockFont(), "abc\nd", {}, size);
  EXPECT_EQ(size, (Size{30, 24}));
  TextStyle right{{}, TextHAlignment::Right, TextVAlignment::Top};
  img = renderText(BlockFont(), "abc\nd", right, size);
  // The short second line ends at the right edge of the 30-pixel text: "d" covers x 20..29, y
  // 12..23.
  EXPECT_EQ(img.pixel(25, 18).a, 255);
  EXPECT_EQ(img.pixel(5, 18).a, 0);
}

TEST(RenderText, EmptyTextGivesNoPicture) {
  Size size;
  EXPECT_TRUE(renderText(BlockFont(), "", {}, size).empty());
  EXPECT_EQ(size, (Size{0, 0}));
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(decodeUtf8("a\xC3\xA9"), (std::u32string{U'a', 0xE9}));
  // Each bad byte gives its own replacement: FF can't start a sequence, and E4 B8 is a three-byte
  // sequence without its last byte.
  EXPECT_EQ(decodeUtf8("\xFF\xE4\xB8"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));
  // C0 80 is an overlong form of NUL, which must not decode to a zero character.
  EXPECT_EQ(decodeUtf8("\xC0\x80"), (std::u32string{0xFFFD, 0xFFFD}));
  EXPECT_EQ(encodeUtf8(decodeUtf8("汉ǚ😀")), "汉ǚ😀");
}

TEST(BitmapFont, ParsesQuotedNamesPagesAndKerning) {
  std::vector<std::string> asked;
  auto font = BitmapFont::parse(
      "info face=\"A B\" size=10\ncommon lineHeight=11 base=9 pages=2\n"
      "page id=0 file=\"my page.png\"\npage id=1 file=other.png\n"
      "char id=65 x=0 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=5 page=1\n"
      "char id=66 x=0 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=4 page=0\n"
      "kerning first=65 second=66 amount=-2\n",
      [&](const std::string& name) {
        asked.push_back(name);
        return Image(4, 4);
      });
  ASSERT_TRUE(font);
  EXPECT_EQ(asked, (std::vector<std::string>{"my page.png", "other.png"}));
  EXPECT_EQ(font->lineHeight(), 11);
  // The advances 5 + 4 less the kerning of 2. Kerning depends on the order, so "BA" keeps the full
  // 9.
  EXPECT_EQ(font->measure(U"AB"), 7);
  EXPECT_EQ(font->measure(U"BA"), 9);
  // A character without a glyph adds no width, but it parts the pair, so A and B are not kerned
  // across it.
  EXPECT_EQ(font->measure(U"AzB"), 9);
}

TEST(BitmapFont, RejectsWhatIsNotABitmapFont) {
  auto page = [](const std::string&) { return Image(4, 4); };
  EXPECT_FALSE(BitmapFont::parse("", page));
  EXPECT_FALSE(BitmapFont::parse("common lineHeight=10\n", page));
  EXPECT_FALSE(BitmapFont::parse("common lineHeight=10\npage id=999 file=a.png\n", page));
  EXPECT_FALSE(
      BitmapFont::parse("common lineHeight=10\npage id=0 file=a.png\n", [](const std::string&) { return Image(); }));
  // Broken char lines don't spoil the font, unlike a missing page, a page id out of range or a
  // page without a picture.
  EXPECT_TRUE(BitmapFont::parse("common lineHeight=10\npage id=0 file=a.png\nchar id=x\nchar\n", page));
}

}  // namespace
