/*
 * Drives a level with two balloons that wait a set number of ticks and then fly on a shared budget
 * of 30 flight ticks. Each test fixes the order and waits through openWith, then checks budget,
 * clock text and outcome tick by tick.
 */
#include "games/colour/GameSence582_11.h"
#include "tests/src/games/colour/BalloonFixture.h"

namespace balloon_test {
namespace {

class BalloonFlightTest : public BalloonFixture {
 protected:
  GameSence582_11* openWith(int active, int wait1, int wait2) {
    auto* level = open<GameSence582_11>(3);
    level->activeBalloon = active;
    level->flights[0].wait = wait1;
    level->flights[1].wait = wait2;
    start();
    return level;
  }
};

TEST_F(BalloonFlightTest, WaitsCostNoBudgetAndTwoPopsWin) {
  auto* level = openWith(2, 20, 25);
  tick(level, 24);
  EXPECT_EQ(level->flightBudget, 30);
  EXPECT_EQ(timeText(level), "       3.0");
  EXPECT_TRUE(timeIsRed(level));
  EXPECT_FALSE(level->flights[1].flying);
  tick(level);
  EXPECT_TRUE(level->flights[1].flying);
  EXPECT_EQ(level->flightBudget, 29);
  driver->advance(0.5);
  touch(level->flights[1].sprite);
  EXPECT_TRUE(level->flights[1].popped);
  EXPECT_EQ(level->activeBalloon, 1);
  // The second wait of 20 begins after the pop: 19 ticks leave the budget at 29, the 20th launches
  // the balloon and costs one, and five in all give 24.
  tick(level, 19);
  EXPECT_EQ(level->flightBudget, 29);
  tick(level, 5);
  EXPECT_EQ(level->flightBudget, 24);
  touch(level->flights[0].sprite);
  EXPECT_TRUE(won(level));
}

TEST_F(BalloonFlightTest, TappingAWaitingBalloonFailsEvenWhileTheOtherFlies) {
  auto* level = openWith(1, 20, 20);
  tick(level, 20);
  ASSERT_TRUE(level->flights[0].flying);
  touch(level->flights[1].sprite);
  EXPECT_TRUE(failed(level));
}

TEST_F(BalloonFlightTest, BudgetRunsOutAfterThreeSecondsOfFlight) {
  auto* level = openWith(1, 20, 20);
  // The 20th tick already flies, so 48 ticks spend 29 of 30.
  tick(level, 20 + 28);
  EXPECT_FALSE(level->finished());
  EXPECT_EQ(timeText(level), "       0.1");
  tick(level);
  EXPECT_TRUE(failed(level));
  EXPECT_EQ(timeText(level), "       0.0");
  EXPECT_FALSE(level->flights[0].popped);
}

}  // namespace
}  // namespace balloon_test
