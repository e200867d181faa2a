#pragma once

#include "engine/action/IntervalAction.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the node by `delta` from wherever it is when the action starts.
class MoveBy : public IntervalAction {
 public:
  static RefPtr<MoveBy> create(float duration, Vec2 delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RefPtr<Action> clone() const override;
  // Moves back by the same distance over the same time.
  RefPtr<MoveBy> reverse() const;

 private:
  MoveBy(float duration, Vec2 delta);
  Vec2 delta_;
  Vec2 start_;
};

// Moves the node to `end`, which it reaches exactly.
class MoveTo : public IntervalAction {
 public:
  static RefPtr<MoveTo> create(float duration, Vec2 end);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RefPtr<Action> clone() const override;

 private:
  MoveTo(float duration, Vec2 end);
  Vec2 end_;
  Vec2 start_;
};

// Hops `jumps` times along a parabola of `height` while travelling by `delta`.
class JumpBy : public IntervalAction {
 public:
  static RefPtr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RefPtr<Action> clone() const override;

 protected:
  JumpBy(float duration, Vec2 delta, float height, int jumps);
  Vec2 delta_;
  Vec2 start_;
  float height_;
  int jumps_;
};

// Hops to `end`, landing there exactly (a jump to the node's own place hops on the spot).
class JumpTo : public JumpBy {
 public:
  static RefPtr<JumpTo> create(float duration, Vec2 end, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RefPtr<Action> clone() const override;

 private:
  JumpTo(float duration, Vec2 end, float height, int jumps);
  Vec2 end_;
};

}  // namespace engine
