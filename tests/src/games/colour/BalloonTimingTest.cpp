/*
 * Tests three levels with a single balloon where the moment or the number of taps decides: thirty
 * taps before time up, a quick reaction to a colour change, and a tap inside a time window. Each
 * limit is tried on both sides, one tick or one tap apart. The last two levels count time upwards,
 * so red marks the stretch near the upper limit.
 */
#include <cmath>

#include "games/colour/BalloonTimingLevels.h"
#include "tests/src/games/colour/BalloonFixture.h"

namespace balloon_test {
namespace {

class BalloonTimingTest : public BalloonFixture {};

TEST_F(BalloonTimingTest, ThirtyTapsPopAndWinAtOnceTwentyNineFailAtTimeUp) {
  auto* level = open<GameSence582_16>(8);
  start();
  const float startScale = level->balloon->scaleX();
  touch({50, 97});
  for (int i = 0; i < 29; ++i) {
    touch(level->balloon);
    driver->advance(0.1);
  }
  EXPECT_EQ(level->tapCount, 29);
  // Each tap enlarges the balloon by one percent of its current size, so 29 taps give about 1.33
  // times the starting scale. The earlier miss adds nothing.
  EXPECT_NEAR(level->balloon->scaleX() / startScale, std::pow(1.01, 29), 1e-3);
  touch(level->balloon);
  EXPECT_TRUE(won(level));
  EXPECT_TRUE(sawEvent("sound effect game582_boon.mp3"));

  auto* slow = open<GameSence582_16>(8);
  start();
  for (int i = 0; i < 29; ++i) touch(slow->balloon);
  tick(slow, 100);
  EXPECT_FALSE(slow->finished());
  tick(slow);
  EXPECT_TRUE(failed(slow));
}

TEST_F(BalloonTimingTest, ReactionBalloonChangesAfterItsWaitAndFailsWhenTappedEarlyOrLate) {
  auto* level = open<GameSence582_2>(10);
  EXPECT_GE(level->waitTicks, 30);
  EXPECT_LE(level->waitTicks, 60);
  start();
  // The wait is random between 30 and 60 ticks, so the test reads it from the level. One tick
  // short of it, the balloon has not changed and no time is shown.
  tick(level, level->waitTicks - 1);
  EXPECT_EQ(level->balloon->tag(), 1);
  EXPECT_EQ(timeText(level), "");
  tick(level);
  EXPECT_EQ(level->balloon->tag(), 2);
  EXPECT_EQ(level->balloon->pictureName(), "game582_ballon1.png");
  EXPECT_EQ(timeText(level), "       0.1");
  tick(level, 8);
  EXPECT_FALSE(timeIsRed(level));
  tick(level);
  EXPECT_EQ(timeText(level), "       1.0");
  EXPECT_TRUE(timeIsRed(level));
  tick(level, 4);
  EXPECT_FALSE(level->finished());
  // The clock shows 0.1 on the tick of the change, so this 15th shown tick reaches 1.5 and fails
  // the level without a tap.
  tick(level);
  EXPECT_EQ(timeText(level), "       1.5");
  EXPECT_TRUE(failed(level));

  auto* early = open<GameSence582_2>(10);
  start();
  tick(early, early->waitTicks - 1);
  touch(early->balloon);
  EXPECT_TRUE(failed(early));

  auto* quick = open<GameSence582_2>(10);
  start();
  // 13 ticks after the change the clock shows 1.4, the last value at which a tap still wins.
  tick(quick, quick->waitTicks + 13);
  touch(quick->balloon);
  EXPECT_TRUE(won(quick));
}

TEST_F(BalloonTimingTest, MovingBalloonWinsOnlyFromFiveToSixAndAHalf) {
  struct Case {
    int ticks;
    bool wins;
  };
  // The clock counts up, so these taps come at 4.9, 5.0 and 6.5 seconds. Tick 66 fails without a
  // tap, as the second half shows.
  for (const Case c : {Case{49, false}, Case{50, true}, Case{65, true}}) {
    SCOPED_TRACE(c.ticks);
    auto* level = open<GameSence582_7>(15);
    start();
    tick(level, c.ticks);
    touch(level->balloon);
    EXPECT_TRUE(level->finished());
    EXPECT_EQ(won(level), c.wins);
    EXPECT_EQ(level->balloon->isVisible(), !c.wins) << "a failed balloon flies on";
  }
  auto* late = open<GameSence582_7>(15);
  start();
  tick(late, 49);
  EXPECT_EQ(timeText(late), "       4.9");
  EXPECT_FALSE(timeIsRed(late));
  tick(late, 16);
  EXPECT_EQ(timeText(late), "       6.5");
  EXPECT_TRUE(timeIsRed(late));
  tick(late);
  EXPECT_TRUE(failed(late));
}

TEST_F(BalloonTimingTest, MovingBalloonFliesBeforeTheStart) {
  auto* level = open<GameSence582_7>(15);
  const float x = level->balloon->position().x;
  driver->advance(1.0);
  // More than 100 units in one second, although no start tap was given.
  EXPECT_GT(level->balloon->position().x, x + 100);
}

}  // namespace
}  // namespace balloon_test
