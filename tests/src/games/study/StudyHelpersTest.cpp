/*
 * Checks four small helpers by plain calls, without starting the engine: writing a number as text,
 * cutting a word into characters, finding a file name that is still free, and spacing the stamps
 * of a pen stroke. Tables of inputs and expected results hold many of the cases. The file name
 * tests pass in their own number source and their own check for taken names, so the results depend
 * neither on chance nor on the disk.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "games/study/HandwritingSence.h"
#include "games/study/Int2Str.h"
#include "games/study/RecordFileName.h"
#include "games/study/WordCharacters.h"

namespace {

TEST(Int2Str, WritesPlainDecimalDigits) {
  // INT_MIN is the hard row: its positive counterpart does not fit an int, so a conversion that
  // negates first would overflow.
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"},
               {7, "7"},
               {98, "98"},
               {1000000, "1000000"},
               {-5, "-5"},
               {INT_MAX, "2147483647"},
               {INT_MIN, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(int2str(c.value), c.text) << c.value;
}

TEST(WordCharacters, CutsTheWordIntoThreeByteCharacters) {
  // Each of these characters takes three bytes in UTF-8, so the word is nine bytes long and index
  // 2 covers bytes 3 to 5. Indices count from 1.
  const std::string word = "红苹果";
  EXPECT_EQ(wordCharacterCount(word), 3);
  EXPECT_EQ(wordCharacter(word, 1), "红");
  EXPECT_EQ(wordCharacter(word, 2), "苹");
  EXPECT_EQ(wordCharacter(word, 3), "果");
}

TEST(WordCharacters, GivesNothingOutsideTheWord) {
  const struct {
    std::string word;
    int index;
  } cases[] = {{"红苹果", 0}, {"红苹果", 4}, {"红苹果", -1}, {"", 1}, {"ab", 1}};
  for (const auto& c : cases) EXPECT_EQ(wordCharacter(c.word, c.index), "") << c.word << " " << c.index;
  // Bytes that do not fill a whole character are not one.
  EXPECT_EQ(wordCharacterCount("猫ab"), 1);
}

// Hands out the given numbers in order, then repeats the last: {5, 9} gives 5, 9, 9, 9. The list
// must not be empty, or the lookup would use index -1. Callers wrap it in a lambda that captures
// by reference, so that count stays readable in the test.
class Draws {
 public:
  explicit Draws(std::vector<int> values) : values_(std::move(values)) {}
  int operator()() {
    ++count;
    return values_[std::min(count - 1, static_cast<int>(values_.size()) - 1)];
  }
  int count = 0;

 private:
  std::vector<int> values_;
};

TEST(RecordFileName, UsesTheSecondsAndTheDrawnNumber) {
  Draws draws({42});
  const std::string name = freeRecordFileName(
      1700000000, [&] { return draws(); }, [](const std::string&) { return false; });
  EXPECT_EQ(name, "image_1700000000_42.png");
  EXPECT_EQ(draws.count, 1);
}

// From 2038 on the seconds no longer fit 32 bits; the name keeps counting up.
TEST(RecordFileName, PrintsTheSecondsWhole) {
  EXPECT_EQ(recordFileName(2147483647, 3), "image_2147483647_3.png");
  // One more than the largest signed 32-bit value; narrowed to 32 bits it would come out negative.
  EXPECT_EQ(recordFileName(2147483648, 100), "image_2147483648_100.png");
  EXPECT_EQ(recordFileName(4102444800, 1), "image_4102444800_1.png");
}

TEST(RecordFileName, DrawsAgainWhileTheNameIsTaken) {
  const std::set<std::string> taken = {"image_10_5.png", "image_10_9.png"};
  // 5, 9 and 5 again are taken, so the fourth draw, 17, is the first to give a free name.
  Draws draws({5, 9, 5, 17});
  const std::string name = freeRecordFileName(
      10, [&] { return draws(); }, [&](const std::string& n) { return taken.count(n) > 0; });
  EXPECT_EQ(name, "image_10_17.png");
  EXPECT_EQ(draws.count, 4);
}

TEST(RecordFileName, FallsBackToTheFirstFreeNumberWhenTheDrawsKeepHittingTakenNames) {
  const struct {
    int takenUpTo;
    const char* expected;
  } cases[] = {{2, "image_10_3.png"}, {100, "image_10_101.png"}};
  for (const auto& c : cases) {
    // This source only ever yields 1, which is taken in both rows, so the limit of 50 draws passed
    // below is used up before the fallback starts.
    Draws draws({1});
    const std::string name = freeRecordFileName(
        10, [&] { return draws(); },
        [&](const std::string& n) {
          for (int i = 1; i <= c.takenUpTo; ++i)
            if (n == recordFileName(10, i)) return true;
          return false;
        },
        50);
    EXPECT_EQ(name, c.expected);
    EXPECT_EQ(draws.count, 50);
  }
}

TEST(StrokeStamps, StepBackFromTheCurrentLocationOneUnitApart) {
  const struct {
    engine::Vec2 cur, prev;
    std::vector<engine::Vec2> stamps;
  } cases[] = {
      // Shorter than one unit: nothing.
      {{100, 100}, {100.9f, 100}, {}},
      {{100, 100}, {100, 100}, {}},
      {{100, 100}, {100.5f, 100.5f}, {}},
      // Exactly one unit: the current location alone.
      {{100, 100}, {101, 100}, {{100, 100}}},
      // 3.7 units: at distances 0, 1 and 2; the previous location is not stamped.
      {{100, 100}, {103.7f, 100}, {{100, 100}, {101, 100}, {102, 100}}},
      {{50, 80}, {50, 76.3f}, {{50, 80}, {50, 79}, {50, 78}}},
      // A 3-4-5 diagonal: five stamps 0.6 and 0.8 apart.
      {{0, 0}, {-3, 4}, {{0, 0}, {-0.6f, 0.8f}, {-1.2f, 1.6f}, {-1.8f, 2.4f}, {-2.4f, 3.2f}}},
  };
  for (const auto& c : cases) {
    const std::vector<engine::Vec2> stamps = HandwritingSence::strokeStamps(c.cur, c.prev);
    // Stops the test on a wrong count, as the loop below indexes both lists by the same i.
    ASSERT_EQ(stamps.size(), c.stamps.size()) << c.prev.x << "," << c.prev.y;
    for (size_t i = 0; i < stamps.size(); ++i) {
      EXPECT_NEAR(stamps[i].x, c.stamps[i].x, 1e-4) << i;
      EXPECT_NEAR(stamps[i].y, c.stamps[i].y, 1e-4) << i;
    }
  }
}

}  // namespace
