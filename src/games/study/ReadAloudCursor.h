#pragma once

// Which step a read-aloud screen reads next, over steps 1..count: the pinyin card's steps and the
// poem reader's rows. A running cursor hands out its next step on each tick that finds no clip
// playing; a pause remembers that a step was interrupted, so the resume reads it again. The
// running switch is the screen's own (the pinyin card keeps it across cards).
class ReadAloudCursor {
 public:
  enum class AtEnd {
    Loop,    // after the last step comes the first, for ever
    Finish,  // one tick after the last step the reading is finished
  };
  enum class Tick { Wait, Read, Finished };

  ReadAloudCursor(int count, AtEnd atEnd, bool& running);

  // The tick: Read with the step to read now, Wait while stopped or a clip plays, Finished once the
  // last step of a Finish cursor has been read.
  Tick onTick(bool clipPlaying, int* step);
  // A step heard on its own: the cursor stops there, and a start reads it first.
  void tap(int step);
  void pause();
  // Steps back over the interrupted step only when a tick read one since the last start: a pause
  // before anything was read leaves the cursor where the start found it.
  void start();

  bool isRunning() const { return running_; }
  int nextStep() const { return next_; }
  bool isPaused() const { return paused_; }
  bool isDone() const { return done_; }

 private:
  int count_;
  AtEnd atEnd_;
  bool& running_;
  int next_ = 1;
  bool paused_ = false;
  bool done_ = false;
  bool readSinceStart_ = false;
};
