/*
 * Checks the bounds of the random helpers, with fixed seeds so that a run can be repeated.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "common/BaseSence.h"

namespace {

TEST(RangeRandom, StaysWithinBothEndsAndReachesThem) {
  std::srand(7);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    const int v = BaseSence::range_random(10, 90);
    ASSERT_GE(v, 10);
    ASSERT_LE(v, 90);
    seen.insert(v);
  }
  // 10 to 90 with both ends holds 81 values, so this size means every one was drawn.
  EXPECT_EQ(seen.size(), 81u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(BaseSence::range_random(3, 3), 3);
}

TEST(NoRepeatRandom, NeverGivesThePreviousValue) {
  std::srand(11);
  for (int i = 0; i < 2000; ++i) ASSERT_NE(BaseSence::getNoRepeatRandonNum(4, 0, 9), 4);
}

TEST(NoRepeatRandom, ARangeOfOneValueGivesItInsteadOfDrawingForever) {
  EXPECT_EQ(BaseSence::getNoRepeatRandonNum(5, 5, 5), 5);
}

}  // namespace
