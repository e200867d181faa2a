/*
 * Keeps next_ one step ahead of the reading: a tick hands out a step and advances at once, so
 * resuming after a pause has to step back.
 */
#include "games/study/ReadAloudCursor.h"

#include <algorithm>

#include "common/Cycle.h"

ReadAloudCursor::ReadAloudCursor(int count, AtEnd atEnd, bool& running)
    : count_(count), atEnd_(atEnd), running_(running) {}

ReadAloudCursor::Tick ReadAloudCursor::onTick(bool clipPlaying, int* step) {
  if (!running_ || clipPlaying) return Tick::Wait;
  if (done_) return Tick::Finished;
  *step = next_;
  readSinceStart_ = true;
  if (atEnd_ == AtEnd::Loop) {
    next_ = nextInCycle(next_, count_);
  } else {
    // Reading step 3 of 3 sets done_ with next_ at 4, so the next free tick finishes; a pause
    // before it clears done_ and start() returns to 3.
    done_ = next_ >= count_;
    ++next_;
  }
  return Tick::Read;
}

void ReadAloudCursor::tap(int step) {
  paused_ = false;
  next_ = step;
  done_ = false;
  running_ = false;
}

void ReadAloudCursor::pause() {
  paused_ = true;
  done_ = false;
  running_ = false;
}

void ReadAloudCursor::start() {
  if (paused_ && readSinceStart_) {
    next_ = atEnd_ == AtEnd::Loop ? prevInCycle(next_, count_) : std::clamp(next_ - 1, 1, std::max(count_, 1));
  }
  readSinceStart_ = false;
  running_ = true;
}
