/*
 * Tests the levels whose balloons change colour while the clock ticks, where a tap is right or
 * wrong depending on the colour at that moment. Random recolouring is handled by seeding the
 * generator, or by setting a tag or flag directly. Balloons are judged by their tag, so changing
 * it is enough to prepare a tap.
 */
#include <cstdlib>

#include "games/colour/BalloonRecolourLevels.h"
#include "tests/src/games/colour/BalloonFixture.h"

namespace balloon_test {
namespace {

class BalloonRecolourTest : public BalloonFixture {};

TEST_F(BalloonRecolourTest, ColourMatchFailsBeforeAMatchAndCountsUpAfterIt) {
  auto* early = open<GameSence582_9>(1);
  EXPECT_EQ(early->colourWordLabel->string(), "colour6");
  start();
  touch({10, 10});
  EXPECT_FALSE(early->finished()) << "a miss";
  touch(early->row.front());
  EXPECT_TRUE(failed(early));

  auto* level = open<GameSence582_9>(1);
  start();
  // Each round reseeds and plays 15 ticks until a recolouring hits the word's colour. The match
  // falls on the last of those ticks, which is why the clock then reads 0.1.
  for (unsigned seed = 1; !level->matched; ++seed) {
    std::srand(seed);
    tick(level, 15);
  }
  EXPECT_EQ(level->balloonColour, level->wordColour);
  EXPECT_EQ(level->row.front()->pictureName(), BalloonLevelSence::balloonPicture(level->balloonColour));
  EXPECT_EQ(level->colourWordLabel->string(), "colour" + std::to_string(level->wordColour));
  EXPECT_EQ(timeText(level), "       0.1");
  tick(level, 9);
  EXPECT_FALSE(timeIsRed(level));
  tick(level);
  EXPECT_EQ(timeText(level), "       1.1");
  EXPECT_TRUE(timeIsRed(level));
  tick(level, 3);
  EXPECT_EQ(timeText(level), "       1.4");
  EXPECT_FALSE(level->finished());
  // The 15th tick since the match, counting the matching one, ends the level: 1 + 9 + 1 + 3 = 14
  // ticks showed 1.4.
  tick(level);
  EXPECT_TRUE(failed(level));
}

TEST_F(BalloonRecolourTest, ColourMatchWinsWhileMatched) {
  auto* level = open<GameSence582_9>(1);
  start();
  // Setting the flag skips the wait for a random match.
  level->matched = true;
  touch(level->row.front());
  EXPECT_TRUE(won(level));
}

TEST_F(BalloonRecolourTest, TwoBalloonsWinWhenTheyShowOneColourAndRunForEverOtherwise) {
  auto* level = open<GameSence582_10>(2);
  start();
  tick(level, 4);
  touch(level->row[1]);
  EXPECT_TRUE(failed(level)) << "colours 1 and 2 at the start";

  auto* endless = open<GameSence582_10>(2);
  start();
  tick(endless, 1000);
  EXPECT_FALSE(endless->finished());
  EXPECT_EQ(timeText(endless), "");
  for (engine::Sprite* balloon : endless->row)
    EXPECT_EQ(balloon->pictureName(), BalloonLevelSence::balloonPicture(balloon->tag()));
  // Only the tag is changed, so the two balloons count as equal whatever their pictures show.
  endless->row[1]->setTag(endless->row[0]->tag());
  touch(endless->row[1]);
  EXPECT_TRUE(won(endless));
}

TEST_F(BalloonRecolourTest, ColourWatchFailsOnAnyColourButFiveAndWinsAfterThreePops) {
  auto* wrong = open<GameSence582_5>(13);
  start();
  touch(wrong->row[2]);
  EXPECT_TRUE(failed(wrong)) << "colour 1 before the first recolouring";

  auto* level = open<GameSence582_5>(13);
  start();
  for (engine::Sprite* balloon : level->row) {
    balloon->setTag(5);
    touch(balloon);
  }
  EXPECT_EQ(level->popCount, 3);
  EXPECT_FALSE(level->finished());
  tick(level);
  EXPECT_TRUE(won(level));
}

TEST_F(BalloonRecolourTest, ColourWatchRecoloursEveryFifthTickHiddenBalloonsToo) {
  auto* level = open<GameSence582_5>(13);
  start();
  level->row[0]->setTag(5);
  touch(level->row[0]);
  std::srand(7);
  // Draws the value the level is about to draw, then seeds again so that the level gets the same
  // one. This holds only while the first balloon takes the first number after the seed.
  const int first = std::rand() % 7 + 1;
  std::srand(7);
  tick(level, 4);
  EXPECT_EQ(level->row[0]->tag(), 5);
  tick(level);
  EXPECT_EQ(level->row[0]->tag(), first);
  // The popped balloon gets a new tag but must not reappear.
  EXPECT_FALSE(level->row[0]->isVisible());
}

}  // namespace
}  // namespace balloon_test
