#pragma once

#include "engine/action/IntervalAction.h"

namespace engine {

// Runs a finite action again and again, each pass started afresh from the node's state at its
// start; time that overshoots a pass carries into the next. A pass of no duration (a frame
// animation without frames, say) runs once per step, so the loop never spins within one step.
class RepeatForever : public Action {
 public:
  // Null without an action to repeat.
  static RefPtr<RepeatForever> create(const RefPtr<FiniteTimeAction>& action);
  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return false; }
  void step(float dt) override;
  RefPtr<Action> clone() const override;

 private:
  explicit RepeatForever(const RefPtr<FiniteTimeAction>& action) : inner_(action) {}
  void startPass();
  void endPass();
  TimedPart inner_;
  int64_t elapsed_ = 0;
  bool stepped_ = false;
  bool passRunning_ = false;
};

}  // namespace engine
