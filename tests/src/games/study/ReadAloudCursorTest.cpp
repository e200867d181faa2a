#include <gtest/gtest.h>

#include <vector>

#include "games/study/ReadAloudCursor.h"

namespace {

using Tick = ReadAloudCursor::Tick;
using AtEnd = ReadAloudCursor::AtEnd;

// The steps a running cursor reads over `ticks` ticks with no clip playing; 0 for a tick that
// finished the reading.
std::vector<int> readOver(ReadAloudCursor& cursor, int ticks) {
  std::vector<int> steps;
  for (int i = 0; i < ticks; ++i) {
    int step = 0;
    const Tick tick = cursor.onTick(false, &step);
    if (tick == Tick::Read) steps.push_back(step);
    if (tick == Tick::Finished) steps.push_back(0);
  }
  return steps;
}

TEST(ReadAloudCursor, NothingIsReadWhileStoppedOrWhileAClipPlays) {
  bool running = false;
  ReadAloudCursor cursor(3, AtEnd::Finish, running);
  int step = 0;
  EXPECT_EQ(cursor.onTick(false, &step), Tick::Wait);
  running = true;
  EXPECT_EQ(cursor.onTick(true, &step), Tick::Wait);
  EXPECT_EQ(cursor.onTick(false, &step), Tick::Read);
  EXPECT_EQ(step, 1);
}

TEST(ReadAloudCursor, AFinishingCursorReadsEachStepOnceThenFinishesOnTheNextTick) {
  const struct {
    int count;
    std::vector<int> read;
  } cases[] = {{7, {1, 2, 3, 4, 5, 6, 7, 0}}, {3, {1, 2, 3, 0}}, {1, {1, 0}}};
  for (const auto& c : cases) {
    bool running = true;
    ReadAloudCursor cursor(c.count, AtEnd::Finish, running);
    EXPECT_EQ(readOver(cursor, c.count + 1), c.read) << c.count;
    EXPECT_TRUE(cursor.isDone());
  }
}

TEST(ReadAloudCursor, ALoopingCursorGoesFromTheLastStepBackToTheFirst) {
  bool running = true;
  ReadAloudCursor cursor(6, AtEnd::Loop, running);
  EXPECT_EQ(readOver(cursor, 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2}));
}

// A pause during a clip and a start read that clip again: stepping back wraps on a looping
// cursor and stays within the steps on a finishing one, so a pause after the last clip reads the
// last clip again and then finishes.
TEST(ReadAloudCursor, AStartAfterAPauseReadsTheInterruptedStepAgain) {
  const struct {
    AtEnd atEnd;
    int readBeforePause;
    std::vector<int> after;
  } cases[] = {
      {AtEnd::Finish, 4, {4, 5, 6, 7, 0}},
      {AtEnd::Finish, 7, {7, 0}},
      {AtEnd::Loop, 2, {2, 3}},
      {AtEnd::Loop, 6, {6, 1}},
      {AtEnd::Loop, 7, {1, 2}},
  };
  for (const auto& c : cases) {
    bool running = true;
    ReadAloudCursor cursor(c.atEnd == AtEnd::Loop ? 6 : 7, c.atEnd, running);
    readOver(cursor, c.readBeforePause);
    cursor.pause();
    EXPECT_FALSE(running);
    EXPECT_FALSE(cursor.isDone());
    cursor.start();
    EXPECT_TRUE(running);
    EXPECT_EQ(readOver(cursor, static_cast<int>(c.after.size())), c.after) << c.readBeforePause;
  }
}

// Mend: a start, a pause before the first tick and a start again used to step back over a step
// that was never read: the poem began with its last line, the pinyin card with the step before.
TEST(ReadAloudCursor, APauseBeforeAnythingWasReadStepsBackOverNothing) {
  const struct {
    AtEnd atEnd;
    int first;
  } cases[] = {{AtEnd::Loop, 1}, {AtEnd::Finish, 1}};
  for (const auto& c : cases) {
    bool running = false;
    ReadAloudCursor cursor(6, c.atEnd, running);
    cursor.start();
    cursor.pause();
    cursor.start();
    EXPECT_EQ(readOver(cursor, 1), std::vector<int>{c.first});
  }
}

// Mend: after a tapped step, play, pause and play again before a tick read anything, the reading
// starts with the tapped step, not the one before it. Once the tapped step has been read, a pause
// reads it again.
TEST(ReadAloudCursor, ATappedStepIsWhereTheReadingStartsWhateverThePausesBeforeIt) {
  for (AtEnd atEnd : {AtEnd::Loop, AtEnd::Finish}) {
    bool running = true;
    ReadAloudCursor cursor(6, atEnd, running);
    readOver(cursor, 2);
    cursor.tap(4);
    EXPECT_FALSE(running);
    EXPECT_EQ(readOver(cursor, 1), std::vector<int>{});
    cursor.start();
    cursor.pause();
    cursor.start();
    EXPECT_EQ(readOver(cursor, 1), std::vector<int>{4});
    cursor.pause();
    cursor.start();
    EXPECT_EQ(readOver(cursor, 2), (std::vector<int>{4, 5}));
  }
}

TEST(ReadAloudCursor, ATapAfterTheLastStepClearsTheFinish) {
  bool running = true;
  ReadAloudCursor cursor(3, AtEnd::Finish, running);
  readOver(cursor, 3);
  ASSERT_TRUE(cursor.isDone());
  cursor.tap(2);
  EXPECT_FALSE(cursor.isDone());
  cursor.start();
  EXPECT_EQ(readOver(cursor, 3), (std::vector<int>{2, 3, 0}));
}

}  // namespace
