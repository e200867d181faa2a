/*
 * Animates a node's scale and rotation from the values it has when the action starts. The end
 * scale is either given or worked out at the start from a factor, and each update() interpolates
 * between the two recorded ends, so errors do not add up from frame to frame.
 */
#include "engine/action/ScaleActions.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
float lerp(float a, float b, float t) {
  // Returns b itself at the end, since a + (b - a) may round to a neighbouring value.
  return t >= 1 ? b : a + (b - a) * t;
}
}  // namespace

ScaleTo::ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), endX_(sx), endY_(sy) {}

RefPtr<ScaleTo> ScaleTo::create(float duration, float sx, float sy) {
  return RefPtr<ScaleTo>(new ScaleTo(duration, sx, sy));
}

void ScaleTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (!target) return;
  startX_ = target->scaleX();
  startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
  if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

RefPtr<Action> ScaleTo::clone() const {
  return create(duration(), endX_, endY_);
}

ScaleBy::ScaleBy(float duration, float fx, float fy, bool divide)
    : IntervalAction(duration), factorX_(fx), factorY_(fy), divide_(divide) {}

RefPtr<ScaleBy> ScaleBy::create(float duration, float fx, float fy) {
  return RefPtr<ScaleBy>(new ScaleBy(duration, fx, fy, false));
}

void ScaleBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (!target) return;
  startX_ = target->scaleX();
  startY_ = target->scaleY();
  // From scale 3, a factor of 2 ends at 6; the reversed action then computes 6 / 2 and ends at 3.
  endX_ = divide_ ? startX_ / factorX_ : startX_ * factorX_;
  endY_ = divide_ ? startY_ / factorY_ : startY_ * factorY_;
}

void ScaleBy::update(float t) {
  if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

RefPtr<Action> ScaleBy::clone() const {
  // create() would set divide_ to false and turn a copied reverse back into a multiplication.
  return RefPtr<ScaleBy>(new ScaleBy(duration(), factorX_, factorY_, divide_));
}

RefPtr<ScaleBy> ScaleBy::reverse() const {
  return RefPtr<ScaleBy>(new ScaleBy(duration(), factorX_, factorY_, !divide_));
}

RotateBy::RotateBy(float duration, float degrees) : IntervalAction(duration), degrees_(degrees) {}

RefPtr<RotateBy> RotateBy::create(float duration, float degrees) {
  return RefPtr<RotateBy>(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (target) start_ = target->rotation();
}

void RotateBy::update(float t) {
  // The sum is not wrapped: from 350, a turn of 20 ends by setting 370.
  if (target_) target_->setRotation(start_ + degrees_ * t);
}

RefPtr<Action> RotateBy::clone() const {
  return create(duration(), degrees_);
}

}  // namespace engine
