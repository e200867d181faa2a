/*
 * Tests the two levels that are won by collecting 10 points: tapping the balloon of the colour a
 * word names, and judging whether a shown sum is true. The score is only compared with the goal at
 * time up, so reaching 10 early does not end play. Some tests earn their points through taps,
 * others write the score directly to reach the limit quickly.
 */
#include <cstdlib>

#include "games/colour/BalloonScoreLevels.h"
#include "tests/src/games/colour/BalloonFixture.h"

namespace balloon_test {
namespace {

class BalloonScoreTest : public BalloonFixture {
 protected:
  static engine::Sprite* balloonOf(const BalloonLevelSence* level, int colour) {
    // Colours count from 1, so colour 3 is found at index 2.
    return level->balloons()[static_cast<size_t>(colour - 1)];
  }
};

TEST_F(BalloonScoreTest, ColourWordTakesOneAnswerPerWord) {
  auto* level = open<GameSence582_14>(6);
  EXPECT_EQ(level->scoreLabel->string(), "");
  start();
  EXPECT_EQ(level->scoreLabel->string(), "(0/10)");
  EXPECT_EQ(level->colourWordLabel->string(), "colour" + std::to_string(level->targetColour));
  const int target = level->targetColour;
  // Picks a colour that is sure to be wrong: 3 gives 4, and 6 wraps round to 1.
  touch(balloonOf(level, target % 6 + 1));
  EXPECT_TRUE(sawEvent("sound effect game582_bad.mp3"));
  touch(balloonOf(level, target));
  EXPECT_EQ(level->score, 0) << "the word had its answer";
  // A word lasts ten ticks. Nine leave it in place, and the tenth brings a different word and
  // allows a new answer.
  tick(level, 9);
  EXPECT_EQ(level->targetColour, target);
  tick(level);
  EXPECT_NE(level->targetColour, target);
  EXPECT_FALSE(level->answered);
  touch(balloonOf(level, level->targetColour));
  EXPECT_EQ(level->score, 1);
  EXPECT_EQ(level->scoreLabel->string(), "(1/10)");
}

TEST_F(BalloonScoreTest, ColourWordNeverRepeatsAndTheLastWordStillCounts) {
  auto* level = open<GameSence582_14>(6);
  start();
  std::srand(3);
  int words = 1;
  for (int t = 1; t <= 300; ++t) {
    const int before = level->targetColour;
    tick(level);
    // The counter falls from 300, so it meets a multiple of ten 30 times, at 290 down to 0. With
    // the opening word that makes 31. Taps at 290 down to 210 give nine points, and the tap at 0
    // gives the tenth.
    if (level->timeCounter % 10 == 0) {
      ++words;
      ASSERT_NE(level->targetColour, before) << t;
    }
    // Nine right answers early, then the one on the word of counter 0.
    if (level->timeCounter % 10 == 0 && (level->timeCounter >= 210 || level->timeCounter == 0))
      touch(balloonOf(level, level->targetColour));
  }
  EXPECT_EQ(words, 31);
  EXPECT_EQ(level->score, 10);
  EXPECT_FALSE(level->finished()) << "reaching the goal early does not end the level";
  tick(level);
  EXPECT_TRUE(won(level));
}

TEST_F(BalloonScoreTest, ColourWordNineRightAnswersFail) {
  auto* level = open<GameSence582_14>(6);
  start();
  level->score = 9;
  tick(level, 301);
  EXPECT_TRUE(failed(level));
}

TEST_F(BalloonScoreTest, EquationJudgesTheTrueAndTheFalseBalloon) {
  auto* level = open<GameSence582_15>(7);
  EXPECT_EQ(level->scoreLabel->string(), "(0/10)");
  EXPECT_EQ(level->balloons()[0]->pictureName(), "game582_ballon5.png");
  EXPECT_LT(level->balloons()[0]->position().x, level->balloons()[1]->position().x);
  start();
  for (int answer = 0; answer < 40; ++answer) {
    const int a = level->firstAddend;
    const int b = level->secondAddend;
    EXPECT_EQ(level->equationLabel->string(),
              std::to_string(a) + "+" + std::to_string(b) + "=" + std::to_string(level->shownSum));
    // A false equation is off by exactly one, so it cannot be told by a wild result.
    EXPECT_LE(std::abs(level->shownSum - level->trueSum), 1);
    const bool isTrue = level->shownSum == level->trueSum;
    const int before = level->score;
    // Right on even answers, wrong on odd ones.
    const bool tapTrue = (answer % 2 == 0) == isTrue;
    // Balloon 0 stands for true and balloon 1 for false. On an even answer with a false equation,
    // tapTrue is false and balloon 1 is the right one.
    touch(level->balloons()[tapTrue ? 0 : 1]);
    EXPECT_EQ(level->score, answer % 2 == 0 ? before + 1 : std::max(0, before - 1));
    // Both addends must change after an answer, whether it was right or wrong.
    EXPECT_NE(level->firstAddend, a);
    EXPECT_NE(level->secondAddend, b);
  }
  EXPECT_EQ(level->scoreLabel->string(), "(0/10)") << "a wrong answer at 0 stays at 0";
}

TEST_F(BalloonScoreTest, EquationIsDecidedAtTimeUpAndTheScoreMayPassTheGoal) {
  // 9 lies just below the goal, 10 meets it and 12 passes it.
  for (int score : {9, 10, 12}) {
    SCOPED_TRACE(score);
    auto* level = open<GameSence582_15>(7);
    start();
    level->score = score;
    tick(level, 300);
    EXPECT_FALSE(level->finished());
    tick(level);
    EXPECT_EQ(won(level), score >= 10);
  }
}

}  // namespace
}  // namespace balloon_test
