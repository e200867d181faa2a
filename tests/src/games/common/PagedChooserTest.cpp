/*
 * Tests the shared paging behaviour of PagedChooserSence through a small subclass with ten records
 * on three pages. A test picks a swipe and an arrow mode, which go into a static style before the
 * scene is built, then swipes, taps or presses back. A page turn replaces the layer by a new one,
 * so page number, music flag, style and chosen record are statics that survive it. Pointers to the
 * old chooser or its arrows should not be used after a turn.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "common/SenceFactory.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "games/common/PagedChooserSence.h"
#include "shell/GateSence.h"
#include "tests/src/games/study/StudyFixture.h"

namespace {

// Ten records, four to a page: three pages, the last one holding records 9 and 10.
class TestChooser : public PagedChooserSence {
 public:
  static int curentPageNo;
  // Raised by createScene and found lowered after a page turn; it tells an entry, which starts the
  // music, from a turn, which leaves it playing.
  static bool isChaneBgMusic;
  static PagedChooserStyle chooserStyle;
  // Tag of the icon chosen last. Tags start at 1, so 0 means that no icon took the touch.
  static int chosen;

  // Page and flag are set before the layer is made, because the base class reaches both through
  // pageNo() and musicFlag(). Setting them afterwards would build the layer from the previous
  // test's values.
  static engine::RefPtr<engine::Scene> createScene(int page) {
    curentPageNo = page;
    isChaneBgMusic = true;
    return sceneWithLayer<TestChooser>();
  }
  std::string kind() const override { return "TestChooser"; }
  engine::Sprite* prev() const { return prevArrow; }
  engine::Sprite* next() const { return nextArrow; }

 protected:
  const PagedChooserStyle& style() const override { return chooserStyle; }
  // Returned by reference so that the base class can correct a page out of range and move it on a
  // turn, with the tests seeing the result in the static.
  int& pageNo() const override { return curentPageNo; }
  bool* musicFlag() const override { return &isChaneBgMusic; }
  // Unlike createScene, this leaves page and flag alone, so a turned page keeps the number already
  // chosen and does not ask for the music again.
  engine::RefPtr<engine::Scene> newPageScene() const override { return sceneWithLayer<TestChooser>(); }
  std::string iconPicture(int) const override { return "o1.png"; }
  // Records the tag and stays on the screen, so a tap can be checked without another scene.
  void iconChosen(engine::Sprite* icon) override { chosen = icon->tag(); }
};

int TestChooser::curentPageNo = 1;
bool TestChooser::isChaneBgMusic = true;
PagedChooserStyle TestChooser::chooserStyle;
int TestChooser::chosen = 0;

PagedChooserStyle styleWith(ChooserSwipe swipe, ChooserArrows arrows) {
  PagedChooserStyle s;
  // Ten records at four a page give two full pages and a third with two icons.
  s.recordCount = 10;
  s.perPage = 4;
  // Positions are percentages of the window. Tests touch slots 1 and 2 by these numbers, so moving
  // them means changing those touches too.
  s.slots = {{20, 60}, {40, 60}, {60, 60}, {80, 60}};
  s.iconScale = 0.5f;
  s.iconsFromCache = true;
  s.swipe = swipe;
  s.arrows = arrows;
  s.prevArrow = "gamebaby_btn_prev.png";
  s.nextArrow = "gamebaby_btn_next.png";
  s.prevAt = {7, 10};
  s.nextAt = {93, 10};
  s.dots = ChooserDots{45, 5, 10, "o2.png", "o3.png"};
  s.background = "o4.png";
  s.backSprite = "btn_fallback2.png";
  s.music = "ef_right.mp3";
  s.pageKey = "pageNo_test";
  return s;
}

class PagedChooserTest : public study_test::StudyFixture {
 protected:
  void SetUp() override {
    StudyFixture::SetUp();
    // Refused swipes play this clip.
    sound("ef_wrong.mp3", 0.2);
  }

  // The style must be in place before createScene, since the layer reads it through style(). Entry
  // events are dropped here, so a test that wants to see them has to build the chooser itself.
  TestChooser* open(int page, ChooserSwipe swipe = ChooserSwipe::Wrap, ChooserArrows arrows = ChooserArrows::Always) {
    TestChooser::chooserStyle = styleWith(swipe, arrows);
    TestChooser::chosen = 0;
    TestChooser* chooser = show<TestChooser>(TestChooser::createScene(page));
    eng->events().takeNew();
    return chooser;
  }

  // The page the running chooser shows once a page turn has finished.
  int pageShownAfterTurn() {
    driver->advance(1.2);
    // The value -1 is no valid page, so a turn that ended on some other screen cannot pass for a
    // page number.
    return running<TestChooser>() ? TestChooser::curentPageNo : -1;
  }

  static std::vector<int> iconTags(const TestChooser* chooser) {
    std::vector<int> tags;
    for (const engine::Sprite* icon : chooser->icons()) tags.push_back(icon->tag());
    return tags;
  }

  // Takes the new events out of the log while counting. A second call sees only later events, so
  // two different lines from the same step cannot be counted by two calls.
  int count(const std::string& line) {
    const std::vector<std::string> events = eng->events().takeNew();
    return static_cast<int>(std::count(events.begin(), events.end(), line));
  }

  // A horizontal movement of `dx` % of the window ending on empty space at mid height.
  void swipe(float dx) {
    // The movement is centred on 50 %: a dx of 10 runs from 45 to 55, a dx of -10 from 55 to 45.
    // Height 35 lies between the arrows at 10 and the icons at 60.
    driver->press({50 - dx / 2, 35});
    driver->release({50 + dx / 2, 35});
    driver->frame();
  }
};

TEST_F(PagedChooserTest, AStoredPageOutsideThePagesOpensTheFirstAndIsWrittenBack) {
  // With three pages, 4 is the first number too high; 0 and -5 lie below the first page.
  for (int stored : {0, 4, -5}) {
    TestChooser* chooser = open(stored);
    EXPECT_EQ(TestChooser::curentPageNo, 1) << stored;
    EXPECT_EQ(iconTags(chooser), (std::vector<int>{1, 2, 3, 4})) << stored;
    EXPECT_EQ(eng->settings().getInt("pageNo_test", 0), 1) << stored;
  }
}

TEST_F(PagedChooserTest, TheLastPageShowsOnlyRecordsThatExist) {
  EXPECT_EQ(iconTags(open(2)), (std::vector<int>{5, 6, 7, 8}));
  // A full third page would hold records 9 to 12, but 11 and 12 do not exist, so two icons remain.
  EXPECT_EQ(iconTags(open(3)), (std::vector<int>{9, 10}));
  EXPECT_EQ(eng->settings().getInt("pageNo_test", 0), 3);
}

TEST_F(PagedChooserTest, WrappingSwipesAndArrowsGoRoundThePages) {
  // A swipe to the right shows the previous page; 2 % of 800 pixels is 16, below the 20 needed.
  struct Case {
    int from;
    float dx;
    int to;
  };
  // The first two cases cross an end, from 1 back to 3 and from 3 on to 1; the other two stay
  // inside. Ten percent of 800 pixels is 80, well over the threshold.
  for (const Case& c : {Case{1, 10, 3}, Case{3, -10, 1}, Case{2, 10, 1}, Case{2, -10, 3}}) {
    open(c.from);
    swipe(c.dx);
    EXPECT_EQ(count("sound effect ef_btn.mp3"), 1);
    EXPECT_EQ(pageShownAfterTurn(), c.to) << c.from << " " << c.dx;
    EXPECT_FALSE(TestChooser::isChaneBgMusic);
  }
  TestChooser* chooser = open(1);
  driver->tapNode(chooser->prev());
  EXPECT_EQ(pageShownAfterTurn(), 3);
  // Opened again because the turn before replaced the layer that owned the arrows.
  chooser = open(3);
  driver->tapNode(chooser->next());
  EXPECT_EQ(pageShownAfterTurn(), 1);
}

TEST_F(PagedChooserTest, AMovementOfExactlyTheThresholdIsATapWhereItEnds) {
  open(1);
  // 20 design units on an 800-wide window: exactly 2.5 %, ending on the icon of slot 2.
  driver->press({38.75f, 60});
  driver->release({41.25f, 60});
  driver->frame();
  EXPECT_EQ(TestChooser::chosen, 2);
  EXPECT_EQ(count("sound effect ef_wrong.mp3"), 0);
}

TEST_F(PagedChooserTest, StoppingChoosersRefuseSwipesPastTheEndsAndShowOnlyInsideArrows) {
  TestChooser* chooser = open(1, ChooserSwipe::StopAtEnds, ChooserArrows::InsideOnly);
  EXPECT_EQ(chooser->prev(), nullptr);
  ASSERT_NE(chooser->next(), nullptr);
  EXPECT_EQ(chooser->next()->tag(), 2);
  // To the right of page 1 there is no page, so the swipe plays the refusal clip and the page
  // stays. The swipe to the left then shows that the refusal did not block later turns.
  swipe(10);
  EXPECT_EQ(count("sound effect ef_wrong.mp3"), 1);
  EXPECT_EQ(pageShownAfterTurn(), 1);
  swipe(-10);
  EXPECT_EQ(pageShownAfterTurn(), 2);

  chooser = open(3, ChooserSwipe::StopAtEnds, ChooserArrows::InsideOnly);
  EXPECT_EQ(chooser->next(), nullptr);
  ASSERT_NE(chooser->prev(), nullptr);
  swipe(-10);
  EXPECT_EQ(count("sound effect ef_wrong.mp3"), 1);
  driver->tapNode(chooser->prev());
  EXPECT_EQ(pageShownAfterTurn(), 2);
}

TEST_F(PagedChooserTest, RefusingChoosersRefuseEverySwipeAndHiddenArrowsTakeNoTap) {
  TestChooser* chooser = open(1, ChooserSwipe::Refuse, ChooserArrows::Hidden);
  // From page 1 a swipe to the left would have a page to go to, yet this mode refuses it as well.
  for (float dx : {10.0f, -10.0f}) {
    swipe(dx);
    EXPECT_EQ(count("sound effect ef_wrong.mp3"), 1);
  }
  // A hidden arrow still exists as a node, where InsideOnly gives a null pointer. That is why its
  // place is tapped too.
  ASSERT_NE(chooser->next(), nullptr);
  EXPECT_FALSE(chooser->next()->isVisible());
  driver->tap({93, 10});
  EXPECT_EQ(pageShownAfterTurn(), 1);
  // The same pointer proves that no turn took place; a rebuilt page would be another layer.
  EXPECT_EQ(running<TestChooser>(), chooser);
}

TEST_F(PagedChooserTest, ASwipeEndingOnAnIconTurnsThePageInstead) {
  open(1);
  // From slot 1 to slot 2 is 20 % of the window, 160 pixels to the right, so it counts as a swipe
  // to the previous page and wraps from 1 to 3.
  driver->press({20, 60});
  driver->release({40, 60});
  driver->frame();
  EXPECT_EQ(TestChooser::chosen, 0);
  EXPECT_EQ(pageShownAfterTurn(), 3);
}

TEST_F(PagedChooserTest, TheBackKeyClicksOnceAndOpensTheGameList) {
  open(2);
  driver->keyBack();
  driver->frame();
  EXPECT_EQ(count("sound effect ef_btn.mp3"), 1);
  driver->advance(1.2);
  EXPECT_NE(running<GateSence>(), nullptr);
}

TEST_F(PagedChooserTest, EntriesRestartTheMusicAndPageTurnsKeepIt) {
  // Built without open(), which would throw away the music line this test counts.
  TestChooser::chooserStyle = styleWith(ChooserSwipe::Wrap, ChooserArrows::Always);
  show<TestChooser>(TestChooser::createScene(1));
  EXPECT_EQ(count("sound music ef_right.mp3 loop"), 1);
  swipe(-10);
  driver->advance(1.2);
  EXPECT_EQ(count("sound music ef_right.mp3 loop"), 0);
}

}  // namespace
