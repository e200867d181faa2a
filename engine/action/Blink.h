#pragma once

#include "engine/action/IntervalAction.h"

namespace engine {

// Toggles the node's visibility `times` times over its duration (each blink hidden, then shown),
// and gives the node back the visibility it had at the start when it ends or is stopped.
class Blink : public IntervalAction {
 public:
  static RefPtr<Blink> create(float duration, int times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  RefPtr<Action> clone() const override;

 private:
  Blink(float duration, int times);
  int times_;
  bool startVisible_ = true;
};

// Waits.
class DelayTime : public IntervalAction {
 public:
  static RefPtr<DelayTime> create(float duration);
  void update(float) override {}
  RefPtr<Action> clone() const override;

 private:
  explicit DelayTime(float duration) : IntervalAction(duration) {}
};

}  // namespace engine
