/*
 * Checks three levels played on the 27-balloon grid: one that pops everything, one that flips
 * colours, and one where only some colours may be popped. The tests overwrite the random tags
 * before the start tap where the outcome depends on colour, then tap and tick up to the deciding
 * moment. In all three, the clock reaches zero one tick before time up is judged, so the tests
 * tick once more to see the result.
 */
#include "games/colour/BalloonGridLevels.h"
#include "tests/src/games/colour/BalloonFixture.h"

namespace balloon_test {
namespace {

class BalloonGridTest : public BalloonFixture {};

TEST_F(BalloonGridTest, GridHas27BalloonsInSlotOrderTaggedWithTheirColour) {
  auto* level = open<GameSence582_8>(16);
  ASSERT_EQ(level->balloons().size(), 27u);
  for (size_t i = 0; i < 27; ++i) {
    const engine::Sprite* balloon = level->balloons()[i];
    // Slots count from 1 while the list counts from 0. Slot coordinates are scaled by 8 and 4.8 to
    // get positions, so a slot y of 33 lies at 158.4.
    const engine::Vec2 slot = BalloonLevelSence::gridSlot(static_cast<int>(i) + 1);
    EXPECT_FLOAT_EQ(balloon->position().x, slot.x * 8);
    EXPECT_FLOAT_EQ(balloon->position().y, slot.y * 4.8f);
    EXPECT_EQ(balloon->pictureName(), BalloonLevelSence::balloonPicture(balloon->tag()));
  }
  EXPECT_EQ(BalloonLevelSence::gridSlot(10).y, 33);
  EXPECT_EQ(BalloonLevelSence::gridSlot(27).x, 90);
}

TEST_F(BalloonGridTest, PopAllIsWonOnTheTickAfterTheLastHideAndAPoppedPlaceTakesNoTap) {
  auto* level = open<GameSence582>(9);
  start();
  touch(level->balloons()[0]);
  // The second tap hits a balloon that is already hidden, so neither the count nor the sound may
  // go up.
  touch(level->balloons()[0]);
  EXPECT_EQ(level->popCount, 1);
  EXPECT_EQ(countEvent("sound effect ef_gamebtn.mp3"), 1);
  for (size_t i = 1; i < 27; ++i) touch(level->balloons()[i]);
  EXPECT_EQ(level->popCount, 27);
  EXPECT_FALSE(level->finished());
  tick(level);
  EXPECT_TRUE(won(level));
}

TEST_F(BalloonGridTest, PopAllFailsAtTimeUpWithOneLeft) {
  auto* level = open<GameSence582>(9);
  start();
  for (size_t i = 1; i < 27; ++i) touch(level->balloons()[i]);
  tick(level, 300);
  EXPECT_FALSE(level->finished());
  tick(level);
  EXPECT_TRUE(failed(level));
}

TEST_F(BalloonGridTest, FlipLevelIsDecidedAtTimeUpByOneColourForAll) {
  auto* level = open<GameSence582_6>(14);
  for (engine::Sprite* balloon : level->balloons()) {
    // Tag and picture are set together, because the test later checks that a tap changes both.
    balloon->setTag(1);
    balloon->setTexture("game582_ballon1.png");
  }
  start();
  engine::Sprite* first = level->balloons()[0];
  touch(first);
  EXPECT_EQ(first->tag(), 2);
  EXPECT_EQ(first->pictureName(), "game582_ballon2.png");
  EXPECT_TRUE(first->isVisible());
  tick(level, 150);
  EXPECT_FALSE(level->finished());
  // Flipping the first balloon back after 150 ticks still counts, since the colours are compared
  // on tick 151.
  touch(first);
  tick(level);
  EXPECT_TRUE(won(level)) << "all of colour 1 again";

  auto* uneven = open<GameSence582_6>(14);
  for (engine::Sprite* balloon : uneven->balloons()) balloon->setTag(2);
  start();
  // One flipped balloon among 27 is enough to lose: 26 keep colour 2.
  touch(uneven->balloons()[26]);
  tick(uneven, 151);
  EXPECT_TRUE(failed(uneven));
}

TEST_F(BalloonGridTest, SortingGridFailsOnAForbiddenColourAndIsDecidedAtTimeUp) {
  struct Case {
    const char* name;
    int colour;     // every balloon's colour
    bool tapFirst;  // tap the first balloon during play
    bool failsAtOnce;
    bool wins;
  };
  const Case cases[] = {
      {"nothing to pop, no tap", 5, false, false, true},
      {"nothing to pop, a tap", 1, true, true, false},
      {"balloons left standing", 3, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* level = open<GameSence582_8>(16);
    for (engine::Sprite* balloon : level->balloons()) balloon->setTag(c.colour);
    start();
    if (c.tapFirst) touch(level->balloons()[0]);
    EXPECT_EQ(level->finished(), c.failsAtOnce);
    // In the second case the level has already failed, so these ticks also show that time up does
    // not turn the loss into a win.
    tick(level, 301);
    EXPECT_EQ(won(level), c.wins);
    EXPECT_EQ(failed(level), !c.wins);
  }
}

TEST_F(BalloonGridTest, SortingGridWinsOnlyAtTimeUpOnceEveryPoppableBalloonIsGone) {
  auto* level = open<GameSence582_8>(16);
  // Three balloons of colour 4 must go; the 24 of colour 6 must stay.
  for (size_t i = 0; i < 27; ++i) level->balloons()[i]->setTag(i < 3 ? 4 : 6);
  start();
  for (size_t i = 0; i < 3; ++i) touch(level->balloons()[i]);
  tick(level, 300);
  EXPECT_FALSE(level->finished());
  touch(level->balloons()[0]);
  EXPECT_FALSE(level->finished()) << "a popped place takes no tap";
  tick(level);
  EXPECT_TRUE(won(level));
}

}  // namespace
}  // namespace balloon_test
