/*
 * Tests the two levels where numbered balloons are popped in order, ascending with seven and
 * descending with eight. A level holds its numbers both in a list, which the labels show, and in
 * the balloon tags, which the tests use to find a balloon. openWith therefore writes both before
 * the start tap creates the labels. Fixed numbers make the right and wrong taps predictable, while
 * the other tests accept whatever was drawn.
 */
#include <cstdlib>
#include <set>

#include "games/colour/BalloonNumberOrderLevels.h"
#include "tests/src/games/colour/BalloonFixture.h"

namespace balloon_test {
namespace {

class BalloonOrderTest : public BalloonFixture {
 protected:
  // Gives the balloons the numbers before the start tap, which labels them.
  template <class T>
  T* openWith(int levelNo, const std::vector<int>& numbers) {
    T* level = open<T>(levelNo);
    level->numbers = numbers;
    for (size_t i = 0; i < numbers.size(); ++i) level->balloons()[i]->setTag(numbers[i]);
    start();
    return level;
  }
  engine::Sprite* withNumber(const BalloonLevelSence* level, int number) {
    for (engine::Sprite* balloon : level->balloons())
      if (balloon->tag() == number) return balloon;
    // Reached only when no balloon carries the number, since tags survive a pop and hidden
    // balloons are still found.
    return nullptr;
  }
};

TEST_F(BalloonOrderTest, NumbersAreDistinctAndWithinOneToTwenty) {
  auto* level = open<GameSence582_13>(5);
  // Many seeds are tried because a repeated number would show up only in some draws. A set of 8
  // proves that nothing repeats, and its ends give the smallest and largest number.
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::srand(seed);
    level->initNumArray();
    const std::set<int> distinct(level->numbers.begin(), level->numbers.end());
    ASSERT_EQ(distinct.size(), 8u) << seed;
    EXPECT_GE(*distinct.begin(), 1);
    EXPECT_LE(*distinct.rbegin(), 20);
  }
}

TEST_F(BalloonOrderTest, LabelsComeWithTheStartTapAndHideWithTheirBalloon) {
  auto* level = open<GameSence582_12>(4);
  EXPECT_TRUE(level->numLabelList.empty());
  start();
  ASSERT_EQ(level->numLabelList.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(level->numLabelList[i]->string(), std::to_string(level->numbers[i]));
    // The label sits 4.8 units above its balloon's position.
    EXPECT_FLOAT_EQ(level->numLabelList[i]->position().y, level->balloons()[i]->position().y + 4.8f);
  }
  EXPECT_EQ(level->balloons()[4]->pictureName(), "game582_ballon5.png");
  int smallest = level->numbers[0];
  for (int n : level->numbers) smallest = std::min(smallest, n);
  touch(withNumber(level, smallest));
  // Only the label of the popped number may vanish; the other six stay visible.
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(level->numLabelList[i]->isVisible(), level->numbers[i] != smallest);
}

TEST_F(BalloonOrderTest, AscendingLevelFailsOnANumberTooLargeAndPopsInOrder) {
  const std::vector<int> numbers = {3, 11, 12, 15, 17, 18, 20};
  auto* wrong = openWith<GameSence582_12>(4, numbers);
  // 11 is the second smallest, so it is too large while 3 is still standing.
  touch(withNumber(wrong, 11));
  EXPECT_TRUE(failed(wrong));

  auto* right = openWith<GameSence582_12>(4, numbers);
  touch(withNumber(right, 3));
  touch(withNumber(right, 11));
  EXPECT_EQ(right->popCount, 2);
  touch(withNumber(right, 3));
  EXPECT_FALSE(right->finished()) << "the place of a popped balloon takes no tap";
  for (int n : {12, 15, 17, 18, 20}) touch(withNumber(right, n));
  EXPECT_TRUE(won(right)) << "won when the last hide is counted";
}

TEST_F(BalloonOrderTest, DescendingLevelIsTheMirror) {
  const std::vector<int> numbers = {3, 11, 12, 15, 17, 18, 20, 1};
  auto* wrong = openWith<GameSence582_13>(5, numbers);
  touch(withNumber(wrong, 18));
  EXPECT_TRUE(failed(wrong));

  auto* right = openWith<GameSence582_13>(5, numbers);
  for (int n : {20, 18, 17, 15, 12, 11, 3}) touch(withNumber(right, n));
  EXPECT_FALSE(right->finished());
  // This point lies away from the balloons, with 1 still left to pop.
  touch({50, 97});
  EXPECT_FALSE(right->finished()) << "a miss costs nothing";
  touch(withNumber(right, 1));
  EXPECT_TRUE(won(right));
}

TEST_F(BalloonOrderTest, FailsOnTheHundredAndFiftiethTickShowingZero) {
  auto* level = open<GameSence582_13>(5);
  start();
  tick(level);
  EXPECT_EQ(timeText(level), "      14.9");
  tick(level, 100);
  EXPECT_EQ(timeText(level), "       4.9");
  EXPECT_TRUE(timeIsRed(level));
  // That makes 1 + 100 + 48 = 149 ticks, which leaves 0.1 s. The next tick shows zero and fails at
  // once, with no extra tick at 0.0.
  tick(level, 48);
  EXPECT_FALSE(level->finished());
  tick(level);
  EXPECT_TRUE(failed(level));
  EXPECT_EQ(timeText(level), "       0.0");
}

}  // namespace
}  // namespace balloon_test
