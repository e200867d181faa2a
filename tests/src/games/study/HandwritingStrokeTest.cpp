/*
 * Checks how the handwriting screen turns touch moves into ink and how the ink governs its two
 * buttons. A test opens the screen for item 3, feeds it moves either straight through
 * onTouchesMoved or through the driver's drag, then reads the canvas back as a list of points.
 * Clear and save share one enabled state, which the first stamp switches on and clearing switches
 * off. Exact stamp counts depend on the one-pixel brush and the 800 x 480 window.
 */
#include <vector>

#include "engine/input/Touch.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "games/study/GameSence301Write.h"
#include "tests/src/games/study/StudyFixture.h"

namespace study_test {
namespace {

using engine::Vec2;

// On an 800 x 480 window the board of the character game covers x 448..752, y 40..344, and a
// brush stamp is one pixel, so every stamp can be seen in the canvas.
class HandwritingStrokeTest : public StudyFixture {
 protected:
  GameSence301Write* open() { return show<GameSence301Write>(GameSence301Write::createScene(3)); }

  // Calls the handler directly with one made-up touch, so a test can set fractional locations and
  // the exact length of a move. The current location comes first in the arguments, as stamping
  // starts there.
  static void move(HandwritingSence* screen, Vec2 cur, Vec2 prev) {
    engine::Touch touch;
    touch.location = cur;
    touch.previousLocation = prev;
    screen->onTouchesMoved({&touch});
  }

  // The inked pixels of the canvas, as scene points (y up) of their bottom-left corners.
  static std::vector<Vec2> ink(HandwritingSence* screen) {
    const engine::Image image = screen->canvas()->readPixels();
    std::vector<Vec2> points;
    // Scans from the top image row down and from left to right, so points of one horizontal stroke
    // come out in rising x, whatever order they were stamped in. Image row 0 is the top, so it
    // becomes y 479 on the 480 high canvas.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y).a > 128)
          points.push_back({static_cast<float>(x), static_cast<float>(image.height() - 1 - y)});
    return points;
  }

  // Also expects that both buttons agree, so each use checks the pair as well as the returned
  // state.
  static bool buttonsEnabled(HandwritingSence* screen) {
    EXPECT_EQ(screen->clearButton()->isEnabled(), screen->saveButton()->isEnabled());
    return screen->saveButton()->isEnabled();
  }
};

TEST_F(HandwritingStrokeTest, StartsWithAnEmptyWindowSizedCanvasAndBothButtonsDisabled) {
  GameSence301Write* screen = open();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->canvas(), nullptr);
  EXPECT_EQ(screen->canvas()->contentSize(), (engine::Size{800, 480}));
  EXPECT_EQ(screen->canvas()->position(), (Vec2{400, 240}));
  EXPECT_TRUE(ink(screen).empty());
  EXPECT_FALSE(buttonsEnabled(screen));
  EXPECT_TRUE(screen->isDrawingEnabled());
}

TEST_F(HandwritingStrokeTest, AMoveOf3Point7StampsThreeTimesFromTheCurrentLocationBack) {
  GameSence301Write* screen = open();
  // The length is 604.2 - 600.5 = 3.7, cut down to 3 stamps. They begin at the current x 600 and
  // go towards the previous location, so 603 stays blank.
  move(screen, {600.5f, 200.5f}, {604.2f, 200.5f});
  EXPECT_EQ(ink(screen), (std::vector<Vec2>{{600, 200}, {601, 200}, {602, 200}}));
  EXPECT_TRUE(buttonsEnabled(screen));
}

TEST_F(HandwritingStrokeTest, AMoveShorterThanOnePointStampsNothingAndLeavesTheButtonsAlone) {
  GameSence301Write* screen = open();
  move(screen, {600.5f, 200.5f}, {601.4f, 200.5f});
  EXPECT_TRUE(ink(screen).empty());
  EXPECT_FALSE(buttonsEnabled(screen));
  // Once enabled, a short move does not disable them either.
  move(screen, {600.5f, 200.5f}, {602.5f, 200.5f});
  // This move is 0.4 long and adds nothing: the 2 pixels come from the move of length 2 before it.
  move(screen, {650.5f, 200.5f}, {650.5f, 200.9f});
  EXPECT_TRUE(buttonsEnabled(screen));
  EXPECT_EQ(ink(screen).size(), 2u);
}

TEST_F(HandwritingStrokeTest, OnlyTheCurrentLocationIsTestedAgainstTheBoard) {
  const struct {
    const char* what;
    Vec2 cur, prev;
    size_t stamps;
  } cases[] = {
      {"leaving the board draws nothing", {440.5f, 200.5f}, {460.5f, 200.5f}, 0},
      {"entering the board is stamped back outside it", {450.5f, 200.5f}, {430.5f, 200.5f}, 20},
      {"wholly outside draws nothing", {100.5f, 100.5f}, {110.5f, 100.5f}, 0},
      {"above the board draws nothing", {600.5f, 350.5f}, {600.5f, 340.5f}, 0},
  };
  for (const auto& c : cases) {
    GameSence301Write* screen = open();
    move(screen, c.cur, c.prev);
    const std::vector<Vec2> points = ink(screen);
    EXPECT_EQ(points.size(), c.stamps) << c.what;
    EXPECT_EQ(buttonsEnabled(screen), c.stamps > 0) << c.what;
    // Only the entering case has 20 stamps, from x 450 back to 431. The scan lists the leftmost
    // first, so the front point is the last one stamped, well left of the board's edge at 448.
    if (c.stamps == 20) {
      EXPECT_EQ(points.front(), (Vec2{431, 200})) << c.what;
    }
  }
}

TEST_F(HandwritingStrokeTest, OnlyTheFirstTouchOfAnEventDraws) {
  GameSence301Write* screen = open();
  engine::Touch outside, inside;
  outside.location = {100.5f, 100.5f};
  outside.previousLocation = {105.5f, 100.5f};
  inside.location = {600.5f, 200.5f};
  inside.previousLocation = {605.5f, 200.5f};
  // The second touch would give 5 stamps if it were looked at, so an empty canvas shows that it is
  // ignored.
  screen->onTouchesMoved({&outside, &inside});
  EXPECT_TRUE(ink(screen).empty());
}

TEST_F(HandwritingStrokeTest, AFingerDraggedAcrossTheBoardDrawsAndEnablesSaving) {
  GameSence301Write* screen = open();
  // The driver takes percentages of the window: x 60 to 90 is 480 to 720, within the board's
  // 448..752.
  driver->drag({60, 30}, {90, 60}, 0.3);
  EXPECT_GT(ink(screen).size(), 30u);
  EXPECT_TRUE(buttonsEnabled(screen));
}

TEST_F(HandwritingStrokeTest, SaveAnswersNothingBeforeTheFirstStamp) {
  GameSence301Write* screen = open();
  // Drops the events of opening the screen, so that the later check sees just what the tap caused.
  eng->events().takeNew();
  driver->tapNode(screen->saveButton());
  driver->advance(2);
  EXPECT_TRUE(eng->events().takeNew().empty());
  EXPECT_TRUE(savedPictures().empty());
  EXPECT_EQ(running<GameSence301Write>(), screen);
}

TEST_F(HandwritingStrokeTest, ClearEmptiesTheCanvasAndDisablesBothButtons) {
  GameSence301Write* screen = open();
  move(screen, {600.5f, 200.5f}, {610.5f, 200.5f});
  eng->events().takeNew();
  driver->tapNode(screen->clearButton());
  EXPECT_TRUE(ink(screen).empty());
  EXPECT_FALSE(buttonsEnabled(screen));
  EXPECT_EQ(eng->events().takeNew(), (std::vector<std::string>{"sound effect ef_btn.mp3"}));
  // A new stamp enables them again.
  move(screen, {600.5f, 200.5f}, {602.5f, 200.5f});
  EXPECT_TRUE(buttonsEnabled(screen));
}

}  // namespace
}  // namespace study_test
