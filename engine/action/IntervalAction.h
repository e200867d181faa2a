#pragma once

#include <cstdint>

#include "engine/scene/Action.h"

namespace engine {

// Action time is counted in whole microseconds, as the scheduler counts ticks, so a 0.1 s action
// run at 0.025 s frames ends on exactly its fourth step after the first, however long the run.
// Negative and NaN spans count as 0.
int64_t actionMicros(float seconds);
// A duration is taken as the decimal it was written as (59.4f is 59.4 s, not 59.400002 s), so
// long waits end on their frame too.
int64_t durationToMicros(float seconds);

// An action spread over its duration. The first step acts at progress 0 (the moment it starts);
// each later step adds its dt; the action is done once the elapsed time reaches the duration.
class IntervalAction : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;
  // Brings the action to `micros` into its run. Composites drive their parts with it, so every
  // part sees the same whole microseconds as the composite.
  void advanceTo(int64_t micros);
  int64_t durationMicros() const { return durationMicros_; }

 protected:
  explicit IntervalAction(float duration);
  IntervalAction(float duration, int64_t durationMicros);
  // The default maps the time to a progress in [0, 1] and calls update().
  virtual void onAdvance(int64_t micros);
  float progressAt(int64_t micros) const;

 private:
  int64_t durationMicros_;
  int64_t elapsed_ = 0;
  bool stepped_ = false;
};

// An action that does all its work in one step.
class InstantAction : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;

 protected:
  InstantAction() : FiniteTimeAction(0) {}

 private:
  bool done_ = false;
};

// A finite action as a composite (sequence, repeat) holds it, with its length in microseconds.
struct TimedPart {
  explicit TimedPart(RefPtr<FiniteTimeAction> a);
  // Brings the started action to `micros` into its run: interval actions by their own time, any
  // other finite action through its progress.
  void driveTo(int64_t micros) const;

  RefPtr<FiniteTimeAction> action;
  IntervalAction* interval;  // null for finite actions of other kinds
  int64_t length;
};

}  // namespace engine
