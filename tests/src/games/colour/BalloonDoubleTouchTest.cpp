#include "games/colour/BalloonCounterLevels.h"
#include "games/colour/BalloonGridLevels.h"
#include "games/colour/BalloonNumberOrderLevels.h"
#include "games/colour/BalloonRecolourLevels.h"
#include "tests/src/games/colour/BalloonFixture.h"

namespace balloon_test {
namespace {

// Two touches before the next frame (two fingers, or press and release pairs in a row) reach a
// balloon while its pop has started but it is not hidden yet: they must not pop it twice.
class BalloonDoubleTouchTest : public BalloonFixture {};

TEST_F(BalloonDoubleTouchTest, GridBalloonIsCountedOnce) {
  auto* level = open<GameSence582>(9);
  start();
  touchesInOneFrame(level->balloons()[4], 2);
  EXPECT_EQ(level->popCount, 1);
  EXPECT_EQ(countEvent("sound effect ef_gamebtn.mp3"), 1);
}

TEST_F(BalloonDoubleTouchTest, SortingGridPlaysOnePopSound) {
  auto* level = open<GameSence582_8>(16);
  engine::Sprite* balloon = level->balloons()[0];
  balloon->setTag(2);
  start();
  touchesInOneFrame(balloon, 2);
  EXPECT_EQ(countEvent("sound effect game582_boon.mp3"), 1);
  EXPECT_FALSE(balloon->isVisible());
}

TEST_F(BalloonDoubleTouchTest, NumberOrderBalloonPopsOnceAndTheNextOneStillMayFollow) {
  auto* level = open<GameSence582_12>(4);
  start();
  std::vector<engine::Sprite*> order = level->balloons();
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->tag() < b->tag(); });
  touchesInOneFrame(order[0], 2);
  EXPECT_EQ(level->popCount, 1);
  // The next number, touched in the same frame as the smallest one's pop, is in order.
  driver->press(driver->percentOf(order[1]));
  driver->release(driver->percentOf(order[1]));
  driver->press(driver->percentOf(order[2]));
  driver->release(driver->percentOf(order[2]));
  driver->frame();
  EXPECT_EQ(level->popCount, 3);
  EXPECT_FALSE(level->finished());
}

TEST_F(BalloonDoubleTouchTest, ColourWatchBalloonIsCountedOnce) {
  auto* level = open<GameSence582_5>(13);
  for (engine::Sprite* balloon : level->row) balloon->setTag(5);
  start();
  touchesInOneFrame(level->row[0], 2);
  EXPECT_EQ(level->popCount, 1);
  touchesInOneFrame(level->row[1], 2);
  tick(level);
  EXPECT_FALSE(level->finished()) << "two balloons popped count as three";
}

TEST_F(BalloonDoubleTouchTest, TapCountStopsAtZero) {
  auto* level = open<GameSence582_3>(11);
  start();
  touchesInOneFrame(level->counted[0].balloon, 5);
  EXPECT_EQ(level->counted[0].count, 0);
  EXPECT_EQ(level->counted[0].label->string(), "0");
  EXPECT_EQ(countEvent("sound effect game582_boon.mp3"), 3);
  for (int i = 1; i <= 2; ++i) touchesInOneFrame(level->counted[static_cast<size_t>(i)].balloon, 3);
  tick(level);
  EXPECT_TRUE(won(level));
}

}  // namespace
}  // namespace balloon_test
