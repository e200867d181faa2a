#pragma once

#include <vector>

#include "engine/action/IntervalAction.h"

namespace engine {

// Runs finite actions one after the other. Time that overshoots one action carries into the next,
// so instant actions that follow an interval action run in the step in which it finishes. Null
// entries are left out; an empty sequence is done after its first step.
class Sequence : public IntervalAction {
 public:
  static RefPtr<Sequence> create(std::vector<RefPtr<FiniteTimeAction>> actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  RefPtr<Action> clone() const override;

 protected:
  void onAdvance(int64_t micros) override;

 private:
  Sequence(std::vector<TimedPart> parts, float duration, int64_t durationMicros);
  std::vector<TimedPart> parts_;
  size_t current_ = 0;
  int64_t currentStart_ = 0;
  bool currentStarted_ = false;
};

}  // namespace engine
