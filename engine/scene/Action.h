#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// An action changes its target over time. The first step after start acts at time 0, so an
// action started during a frame (from a touch, say) first acts on the next action step.
class Action : public Ref {
 public:
  // Captures the target's start state. Called when the action is run on a node.
  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual void stop() { target_ = nullptr; }
  virtual bool isDone() const = 0;
  // One frame of dt seconds.
  virtual void step(float dt) = 0;
  // A fresh copy that can be started on its own (sequences and repeats run copies).
  virtual RefPtr<Action> clone() const = 0;
  Node* target() const { return target_; }

 protected:
  Node* target_ = nullptr;
};

// An action with a duration: it maps elapsed time to a progress t in [0, 1].
class FiniteTimeAction : public Action {
 public:
  float duration() const { return duration_; }
  // Progress in [0, 1]; instant actions do their work at any t.
  virtual void update(float t) = 0;

 protected:
  explicit FiniteTimeAction(float duration) : duration_(duration) {}
  float duration_;
};

}  // namespace engine
