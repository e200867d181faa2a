/*
 * Moves a node along a straight line or in hops. Each action records the node's position when it
 * starts, and each update() computes the new position from that record and the progress, not from
 * the previous frame. Rounding therefore does not build up, but position changes made by others
 * during the action are overwritten.
 */
#include "engine/action/MoveActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

MoveBy::MoveBy(float duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}

RefPtr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
  return RefPtr<MoveBy>(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (target) start_ = target->position();
}

void MoveBy::update(float t) {
  // From x = 10 with a delta of 100, t = 0.25 gives x = 35.
  if (target_) target_->setPosition(start_ + delta_ * t);
}

RefPtr<Action> MoveBy::clone() const {
  return create(duration(), delta_);
}

RefPtr<MoveBy> MoveBy::reverse() const {
  // The copy holds only the negated delta, so it returns to the old place only if it starts where
  // this action ended.
  return create(duration(), delta_ * -1.0f);
}

MoveTo::MoveTo(float duration, Vec2 end) : IntervalAction(duration), end_(end) {}

RefPtr<MoveTo> MoveTo::create(float duration, Vec2 end) {
  return RefPtr<MoveTo>(new MoveTo(duration, end));
}

void MoveTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (target) start_ = target->position();
}

void MoveTo::update(float t) {
  // start + (end - start) can miss the end by a rounding error, so the last update sets it
  // directly.
  if (target_) target_->setPosition(t >= 1 ? end_ : start_ + (end_ - start_) * t);
}

RefPtr<Action> MoveTo::clone() const {
  return create(duration(), end_);
}

JumpBy::JumpBy(float duration, Vec2 delta, float height, int jumps)
    : IntervalAction(duration), delta_(delta), height_(height), jumps_(jumps) {}

RefPtr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
  return RefPtr<JumpBy>(new JumpBy(duration, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (target) start_ = target->position();
}

void JumpBy::update(float t) {
  if (!target_) return;
  // Each hop is the parabola 4h·f·(1 − f) over its own share f of the way.
  const double f = std::fmod(static_cast<double>(t) * std::max(jumps_, 0), 1.0);
  // With 2 jumps, t = 0.25 gives f = 0.5 and the full height; t = 0.5 gives f = 0, back on the
  // line. Zero or negative jumps keep f at 0, a plain slide.
  const float hop = static_cast<float>(4.0 * height_ * f * (1.0 - f));
  target_->setPosition(start_ + Vec2{delta_.x * t, delta_.y * t + hop});
}

RefPtr<Action> JumpBy::clone() const {
  return create(duration(), delta_, height_, jumps_);
}

JumpTo::JumpTo(float duration, Vec2 end, float height, int jumps) : JumpBy(duration, {}, height, jumps), end_(end) {}

RefPtr<JumpTo> JumpTo::create(float duration, Vec2 end, float height, int jumps) {
  return RefPtr<JumpTo>(new JumpTo(duration, end, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // Has to follow the base call, which records start_; the constructor could only pass an empty
  // delta.
  delta_ = end_ - start_;
}

void JumpTo::update(float t) {
  if (t >= 1 && target_)
    target_->setPosition(end_);
  else
    JumpBy::update(t);
}

RefPtr<Action> JumpTo::clone() const {
  // Passes the end point, not delta_, which belongs to this run's starting place.
  return create(duration(), end_, height_, jumps_);
}

}  // namespace engine
