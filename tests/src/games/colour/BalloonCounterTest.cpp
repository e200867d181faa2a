/*
 * Plays the two tap-counting balloon levels through real touches. Taps change a balloon's count at
 * once, but winning or failing is decided in the level's tick, which the tests call themselves.
 * They therefore check that the level is still running after the taps and look at the result after
 * a tick.
 */
#include "games/colour/BalloonCounterLevels.h"
#include "tests/src/games/colour/BalloonFixture.h"

namespace balloon_test {
namespace {

class BalloonCounterTest : public BalloonFixture {};

TEST_F(BalloonCounterTest, ThreeTimesThreeTapsWinOnTheNextTick) {
  auto* level = open<GameSence582_3>(11);
  start();
  for (auto& record : level->counted) {
    for (int i = 0; i < 3; ++i) touch(record.balloon);
    EXPECT_FALSE(record.balloon->isVisible());
  }
  EXPECT_FALSE(level->finished());
  tick(level);
  EXPECT_TRUE(won(level));
}

TEST_F(BalloonCounterTest, OneBalloonDoneAndTheOthersNotFailsAtTimeUp) {
  auto* level = open<GameSence582_3>(11);
  start();
  for (int i = 0; i < 3; ++i) touch(level->counted[1].balloon);
  // The fourth tap falls on a balloon already counted down and must leave its count at 0.
  touch(level->counted[1].balloon);
  EXPECT_EQ(level->counted[1].count, 0);
  // Sixty ticks of 0.1 s use up 6 s without ending the level; the next tick fails it.
  tick(level, 60);
  EXPECT_FALSE(level->finished());
  tick(level);
  EXPECT_TRUE(failed(level));
}

TEST_F(BalloonCounterTest, FiveAndFiveDecide) {
  struct Case {
    const char* name;
    int a, b, ticks;  // taps on A and B, then ticks
    bool finished, wins;
  };
  const Case cases[] = {
      {"five and five win on the next tick", 5, 5, 1, true, true},
      {"a sixth tap fails on the next tick", 6, 2, 1, true, false},
      {"five and four run on", 5, 4, 60, false, false},
      {"five and four fail at time-up", 5, 4, 61, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* level = open<GameSence582_4>(12);
    start();
    for (int i = 0; i < c.a; ++i) touch(level->counted[0].balloon);
    for (int i = 0; i < c.b; ++i) touch(level->counted[1].balloon);
    // The label counts up with the taps here, so after six taps it reads "6".
    EXPECT_EQ(level->counted[0].label->string(), std::to_string(c.a));
    EXPECT_FALSE(level->finished());
    tick(level, c.ticks);
    EXPECT_EQ(level->finished(), c.finished);
    EXPECT_EQ(won(level), c.wins);
  }
}

}  // namespace
}  // namespace balloon_test
