#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/sdl/FacePool.h"
#include "engine/render/sdl/TrueTypeFont.h"

using namespace engine;

namespace {

TEST(FontLibrary, FallbackFaceDrawsEveryPinyinToneLetterWithInk) {
  const FontFace& face = FontLibrary::fallbackFace();
  ASSERT_FALSE(face.file.empty()) << "install fonts-noto-cjk or fonts-arphic-ukai";
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), 40, face.index);
  ASSERT_TRUE(f);
  for (char32_t c : decodeUtf8("āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜü中文")) EXPECT_TRUE(TrueTypeFont::drawsGlyph(f, c)) << int(c);
  EXPECT_FALSE(TrueTypeFont::drawsGlyph(f, 0x10FFFD));
  TTF_CloseFont(f);
  TTF_Quit();
}

TEST(FontLibrary, PhoneticFaceDrawsEveryIpaLetterWithInk) {
  const FontFace& face = FontLibrary::phoneticFace();
  ASSERT_FALSE(face.file.empty()) << "install fonts-dejavu-core";
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), 40, face.index);
  ASSERT_TRUE(f);
  for (char32_t c : decodeUtf8(FontLibrary::phoneticLetters)) EXPECT_TRUE(TrueTypeFont::drawsGlyph(f, c)) << int(c);
  TTF_CloseFont(f);
  TTF_Quit();
}

TEST(FontLibrary, FontsAreSharedAndMissingOnesReportedOnce) {
  fixtures::TestEngine t;
  FontLibrary& fonts = t.engine.fonts();
  EXPECT_EQ(fonts.systemFont("Arial", 30), fonts.systemFont("Arial", 30));
  EXPECT_NE(fonts.systemFont("Arial", 30), fonts.systemFont("Arial", 31));
  EXPECT_EQ(fonts.trueTypeFont("fonts/x.ttf", 30), nullptr);
  EXPECT_EQ(fonts.trueTypeFont("fonts/x.ttf", 40), nullptr);
  fixtures::writeBytes(t.asset("fonts/bad.ttf"), "garbage");
  EXPECT_EQ(fonts.trueTypeFont("fonts/bad.ttf", 30), nullptr);
  EXPECT_EQ(fonts.bitmapFont("num.fnt"), nullptr);
  EXPECT_EQ(t.engine.events().all(), (std::vector<std::string>{"missing font fonts/x.ttf", "missing font fonts/bad.ttf",
                                                               "missing font num.fnt"}));
}

// The fallback opens only when a character needs it; the characters it draws are then set in it,
// inside the line the font gave from the start.
TEST(FontLibrary, FallbackOpenedLateDrawsItsCharactersInsideTheLine) {
  fixtures::TestEngine t;
  std::shared_ptr<Font> font = t.engine.fonts().systemFont("DejaVu Sans", 30);
  ASSERT_TRUE(font);
  const int height = font->lineHeight();
  EXPECT_GT(font->measure(U"ab"), 0);
  EXPECT_GT(font->measure(U"汉字"), font->measure(U"ab"));
  // Drawn on a line in the middle of a taller canvas, the fallback's ink stays inside that line.
  Image canvas(200, height * 3);
  font->draw(U"国汉ā", canvas, 0, height);
  int top = canvas.height(), bottom = -1;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.pixel(x, y).a > 0) top = std::min(top, y), bottom = std::max(bottom, y);
  EXPECT_GE(top, height);
  EXPECT_LT(bottom, 2 * height);
  EXPECT_GT(bottom, top);
  EXPECT_EQ(font->lineHeight(), height);
  EXPECT_EQ(t.engine.fonts().systemFont("DejaVu Sans", 30)->lineHeight(), height);
}

// A font a label still holds stays the same object; one nothing holds is closed, and asking again
// opens a fresh one that draws as the first did.
TEST(FontLibrary, ReleaseClosesOnlyTheFontsNothingHolds) {
  fixtures::TestEngine t;
  FontLibrary& fonts = t.engine.fonts();
  std::shared_ptr<Font> held = fonts.systemFont("Arial", 30);
  const int width = fonts.systemFont("Arial", 20)->measure(U"汉字 ab");
  EXPECT_EQ(fonts.releaseUnused(), 1u);
  EXPECT_EQ(fonts.systemFont("Arial", 30), held);
  EXPECT_EQ(fonts.systemFont("Arial", 20)->measure(U"汉字 ab"), width);
  held.reset();
  EXPECT_EQ(fonts.releaseUnused(), 2u);
}

// A face is opened once for all the sizes asking for it, set to each one's size as it is used,
// and closed with its last user.
TEST(FacePool, OneFaceServesEverySizeAndClosesWithItsLastUser) {
  auto pool = std::make_shared<FacePool>();
  ASSERT_TRUE(pool->ok());
  const FontFace face = FontLibrary::familyFace("DejaVu Sans");
  std::shared_ptr<FacePool::Face> small = pool->open(face, 20);
  std::shared_ptr<FacePool::Face> big = pool->open(face, 40);
  ASSERT_TRUE(small);
  EXPECT_EQ(small, big);
  const int smallHeight = TTF_FontHeight(small->at(20));
  EXPECT_GT(TTF_FontHeight(big->at(40)), smallHeight);
  EXPECT_EQ(TTF_FontHeight(small->at(20)), smallHeight);
  const std::weak_ptr<FacePool::Face> open = small;
  small.reset();
  big.reset();
  EXPECT_TRUE(open.expired());
  EXPECT_EQ(pool->open({"/no/such/face.ttf", 0}, 20), nullptr);
}

// Fonts of one face at two sizes, used by turns, each measure and draw as they did alone, the
// Chinese fallback included.
TEST(FontLibrary, SizesSharingAFaceMeasureAndDrawAsTheirOwn) {
  fixtures::TestEngine t;
  std::shared_ptr<Font> small = t.engine.fonts().systemFont("DejaVu Sans", 20);
  ASSERT_TRUE(small);
  auto drawn = [](const Font& font) {
    Image canvas(160, font.lineHeight());
    font.draw(U"ab汉字", canvas, 0, 0);
    return canvas;
  };
  const int smallWidth = small->measure(U"ab汉字");
  const Image smallAlone = drawn(*small);
  std::shared_ptr<Font> big = t.engine.fonts().systemFont("DejaVu Sans", 40);
  const int bigWidth = big->measure(U"ab汉字");
  EXPECT_GT(bigWidth, smallWidth * 3 / 2);
  EXPECT_EQ(small->measure(U"ab汉字"), smallWidth);
  EXPECT_EQ(big->measure(U"ab汉字"), bigWidth);
  const Image bigAlone = drawn(*big);
  const Image smallAgain = drawn(*small);
  ASSERT_EQ(smallAgain.byteSize(), smallAlone.byteSize());
  EXPECT_TRUE(std::equal(smallAgain.data(), smallAgain.data() + smallAgain.byteSize(), smallAlone.data()));
  EXPECT_GT(bigAlone.height(), smallAlone.height());
}

}  // namespace
