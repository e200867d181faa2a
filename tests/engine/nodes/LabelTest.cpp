/*
 * Checks how labels measure, wrap and draw text, when they make their picture again, and what they
 * do when a font file is missing or lacks a character. Each test keeps a TestEngine alive while it
 * uses labels. Many of them rest on two separate steps: the content size is known as soon as text
 * or box is set, while the picture is made on demand by texture(), draw() or prepareToShow().
 * renderCount() counts those makings, and hasInk looks into the pixels that the texture holds.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/render/NullRenderer.h"
#include "tests/engine/render/PictureFixtures.h"

using namespace engine;

namespace {

// Four tones each of a, o, e, i, u and ü, then the plain ü: 25 letters.
const char* const kToneLetters[] = {"ā", "á", "ǎ", "à", "ō", "ó", "ǒ", "ò", "ē", "é", "ě", "è", "ī",
                                    "í", "ǐ", "ì", "ū", "ú", "ǔ", "ù", "ǖ", "ǘ", "ǚ", "ǜ", "ü"};

// A null texture counts as having no ink. Only pixels more than half opaque count, so a faint
// smoothed edge alone is not enough.
bool hasInk(const Texture* t) {
  if (!t) return false;
  const Image& img = t->pendingPixels();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y).a > 128) return true;
  return false;
}

class SystemFamilies : public ::testing::TestWithParam<const char*> {};

TEST_P(SystemFamilies, DrawEveryPinyinToneLetterAndChinese) {
  fixtures::TestEngine t;
  for (const char* letter : kToneLetters) {
    RefPtr<Label> l = Label::createWithSystemFont(letter, GetParam(), 40);
    EXPECT_TRUE(hasInk(l->texture())) << letter;
  }
  for (const char* han : {"中", "国", "汉", "字", "学"}) {
    RefPtr<Label> l = Label::createWithSystemFont(han, GetParam(), 40);
    EXPECT_TRUE(hasInk(l->texture())) << han;
  }
  // The missing-font test further down shows the kind of message that lands here; the family must
  // be found without one.
  EXPECT_TRUE(t.engine.events().all().empty());
}

// Test names may hold only letters, digits and underscores, so the blank goes: "Marker Felt"
// becomes "MarkerFelt".
INSTANTIATE_TEST_SUITE_P(Families, SystemFamilies, ::testing::Values("Arial", "Marker Felt"), [](const auto& info) {
  std::string n = info.param;
  std::erase(n, ' ');
  return n;
});

TEST(Label, ContentSizeFollowsTheTextOrTheBox) {
  fixtures::TestEngine t;
  RefPtr<Label> l = Label::createWithSystemFont("abc", "Arial", 30);
  const Size small = l->contentSize();
  EXPECT_GT(small.width, 0);
  EXPECT_GT(small.height, 20);
  l->setString("abcabc");
  // The text is doubled, but asking for 1.5 times the width leaves room for rounding and margins.
  EXPECT_GT(l->contentSize().width, small.width * 1.5f);
  l->setDimensions({300, 200});
  EXPECT_EQ(l->contentSize(), (Size{300, 200}));
  // With a box set, an empty text keeps the box's size but has no picture, so texture() may return
  // null for a label that has a size.
  l->setString("");
  EXPECT_EQ(l->contentSize(), (Size{300, 200}));
  EXPECT_EQ(l->texture(), nullptr);
}

TEST(Label, EmptyTextWithoutABoxIsEmpty) {
  fixtures::TestEngine t;
  RefPtr<Label> l = Label::createWithSystemFont("", "Arial", 30);
  EXPECT_EQ(l->contentSize(), (Size{0, 0}));
  EXPECT_EQ(l->describe(), "text=\"\"");
}

TEST(Label, SetsItsTextAgainOnlyWhenTextOrLayoutChanges) {
  fixtures::TestEngine t;
  RefPtr<Label> l = Label::createWithSystemFont("12.5", "Arial", 30);
  // texture() makes the first picture, so the count must be read after it; read before, it would
  // miss that making.
  Texture* picture = l->texture();
  const int first = l->renderCount();
  // None of these four calls may cause a new picture: the text is the same, colour is not part of
  // the picture, and Left and Top are what the label already has.
  l->setString("12.5");
  l->setColor({255, 0, 0});
  l->setColor({0, 0, 0});
  l->setAlignment(TextHAlignment::Left, TextVAlignment::Top);
  EXPECT_EQ(l->renderCount(), first);
  // This call would make a picture if one were due. The count of `first` + 1 below confirms that
  // none was made here.
  EXPECT_EQ(l->texture(), picture);
  l->setString("12.4");
  // Called only for its effect: a setter alone leaves the count as it was until the picture is
  // asked for.
  l->texture();
  EXPECT_EQ(l->renderCount(), first + 1);
  l->setAlignment(TextHAlignment::Center, TextVAlignment::Top);
  l->texture();
  EXPECT_EQ(l->renderCount(), first + 2);
}

// A list of a thousand titles pays for the few in view: a label measures itself at once and
// sets its picture only when it is drawn, once however often its text changed before.
TEST(Label, IsMeasuredAtOnceAndSetIntoAPictureOnlyWhenDrawn) {
  fixtures::TestEngine t;
  RefPtr<Label> lazy = Label::createWithSystemFont("我的书写", "Arial", 30);
  RefPtr<Label> eager = Label::createWithSystemFont("我的书写", "Arial", 30);
  EXPECT_EQ(lazy->renderCount(), 0);
  // Only `eager` gets a picture here, so the equal sizes show that measuring alone gives the size
  // the picture will have.
  ASSERT_TRUE(eager->texture());
  EXPECT_EQ(lazy->contentSize(), eager->contentSize());
  EXPECT_EQ(lazy->contentSize().width, static_cast<float>(eager->texture()->pixelsWide()));
  lazy->setString("我的书写-> 2024-1-1 8:0");
  lazy->setDimensions({300, 0});
  // After two changes there is still no picture, yet the width is already that of the new box.
  EXPECT_EQ(lazy->renderCount(), 0);
  EXPECT_EQ(lazy->contentSize().width, 300);
  NullRenderer renderer({100, 100});
  // The first draw takes in both changes in one making, and the second reuses that picture.
  lazy->draw(renderer, AffineTransform::identity(), 255);
  lazy->draw(renderer, AffineTransform::identity(), 255);
  EXPECT_EQ(lazy->renderCount(), 1);
  EXPECT_TRUE(hasInk(lazy->texture()));
}

// A list fills the cards about to scroll in and makes them ready: their titles are set into
// pictures then, so the frame that shows them only draws.
TEST(Label, ASubtreeMadeReadyToShowSetsItsTitlesAheadOfTheDraw) {
  fixtures::TestEngine t;
  RefPtr<Node> card = Node::create();
  RefPtr<Node> panel = Node::create();
  RefPtr<Label> title = Label::createWithSystemFont("我的书写", "Arial", 30);
  card->addChild(panel.get());
  panel->addChild(title.get());
  // The title sits two levels down, so a count of 1 shows that the call reaches beyond direct
  // children.
  card->prepareToShow();
  EXPECT_EQ(title->renderCount(), 1);
  NullRenderer renderer({100, 100});
  title->draw(renderer, AffineTransform::identity(), 255);
  EXPECT_EQ(title->renderCount(), 1);
}

// A text box far taller than its text (a poem's notes) holds and uploads only the text's pixels.
TEST(Label, ATallBoxHoldsOnlyThePixelsItsTextCovers) {
  fixtures::TestEngine t;
  // One line of five characters at size 36 in a box 1600 high. The texture must still report the
  // whole box as its content size, while the area it stores, and the pixels waiting for upload,
  // stay under 100 high.
  RefPtr<Label> notes =
      Label::createWithSystemFont("床前明月光", "Arial", 36, {490, 1600}, TextHAlignment::Left, TextVAlignment::Top);
  Texture* picture = notes->texture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->contentSize(), (Size{490, 1600}));
  EXPECT_LT(picture->storedArea().size.height, 100);
  EXPECT_EQ(picture->pendingPixels().height(), static_cast<int>(picture->storedArea().size.height));
  EXPECT_TRUE(hasInk(picture));
}

TEST(Label, KeepsLeadingBlanks) {
  fixtures::TestEngine t;
  RefPtr<Label> plain = Label::createWithSystemFont("1.5", "Arial", 30);
  RefPtr<Label> padded = Label::createWithSystemFont("       1.5", "Arial", 30);
  // Seven leading blanks must add more than 20 to the width; if they were trimmed, both labels
  // would be equally wide.
  EXPECT_GT(padded->contentSize().width, plain->contentSize().width + 20);
  EXPECT_EQ(padded->describe(), "text=\"       1.5\"");
}

TEST(Label, WrapsChineseInsideItsBoxWithoutBlanks) {
  fixtures::TestEngine t;
  const std::string text = "床前明月光疑是地上霜举头望明月低头思故乡";
  RefPtr<Label> one = Label::createWithSystemFont("床", "Arial", 36);
  RefPtr<Label> wrapped = Label::createWithSystemFont(text, "Arial", 36, {200, 0});
  EXPECT_EQ(wrapped->contentSize().width, 200);
  // The text has 20 characters and no blank. At about 36 wide each, five fit into 200, which gives
  // four lines; the test asks for at least three.
  EXPECT_GE(wrapped->contentSize().height, one->contentSize().height * 3);
}

TEST(Label, LineBreaksStartNewLines) {
  fixtures::TestEngine t;
  RefPtr<Label> one = Label::createWithSystemFont("春眠不觉晓", "Arial", 36);
  RefPtr<Label> two = Label::createWithSystemFont("春眠不觉晓\n处处闻啼鸟", "Arial", 36);
  // Both lines have five characters, so the width should match the single line and the height
  // should double, with 2 allowed for rounding.
  EXPECT_NEAR(two->contentSize().width, one->contentSize().width, 2);
  EXPECT_NEAR(two->contentSize().height, one->contentSize().height * 2, 2);
}

TEST(Label, MissingTrueTypeFileGivesAnEmptyLabelAndOneEvent) {
  fixtures::TestEngine t;
  // Two labels ask for the same missing file, yet the list below must hold one event, not one per
  // label. Each label is still created and keeps its text, but has no size and no picture.
  RefPtr<Label> a = Label::createWithTTF("你好", "fonts/none.ttf", 40);
  RefPtr<Label> b = Label::createWithTTF("再见", "fonts/none.ttf", 40);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->contentSize(), (Size{0, 0}));
  EXPECT_EQ(a->texture(), nullptr);
  EXPECT_EQ(a->describe(), "text=\"你好\"");
  EXPECT_EQ(t.engine.events().all(), std::vector<std::string>{"missing font fonts/none.ttf"});
}

TEST(Label, TrueTypeFileByAssetNameFallsBackForWhatItLacks) {
  fixtures::TestEngine t;
  // DejaVu Sans has no Chinese characters, so ink for "汉" has to come from another font. The file
  // is copied under an asset name because createWithTTF is given a name among the assets.
  const std::string latin = FontLibrary::familyFace("DejaVu Sans").file;
  if (latin.empty()) GTEST_SKIP() << "no DejaVu Sans here";
  std::filesystem::create_directories(t.asset("fonts"));
  std::filesystem::copy_file(latin, t.asset("fonts/latin.ttf"));
  RefPtr<Label> l = Label::createWithTTF("汉", "fonts/latin.ttf", 40);
  EXPECT_TRUE(hasInk(l->texture()));
  // Falling back to another font is normal and must not be reported as an event.
  EXPECT_TRUE(t.engine.events().all().empty());
}

}  // namespace
