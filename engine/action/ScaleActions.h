#pragma once

#include "engine/action/IntervalAction.h"

namespace engine {

// Scales the node to (sx, sy), which it reaches exactly.
class ScaleTo : public IntervalAction {
 public:
  static RefPtr<ScaleTo> create(float duration, float scale) { return create(duration, scale, scale); }
  static RefPtr<ScaleTo> create(float duration, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RefPtr<Action> clone() const override;

 private:
  ScaleTo(float duration, float sx, float sy);
  float endX_, endY_;
  float startX_ = 1, startY_ = 1;
};

// Multiplies each axis' scale, as it is when the action starts, by its factor; a node with a
// non-uniform design scale keeps its proportions.
class ScaleBy : public IntervalAction {
 public:
  static RefPtr<ScaleBy> create(float duration, float factor) { return create(duration, factor, factor); }
  static RefPtr<ScaleBy> create(float duration, float fx, float fy);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RefPtr<Action> clone() const override;
  // Scales by 1/factor. It divides rather than multiplies by a rounded reciprocal, so a pop and its
  // reverse end where they began and a pulse repeated for an hour does not creep.
  RefPtr<ScaleBy> reverse() const;

 private:
  ScaleBy(float duration, float fx, float fy, bool divide);
  float factorX_, factorY_;
  bool divide_;
  float startX_ = 1, startY_ = 1;
  float endX_ = 1, endY_ = 1;
};

// Turns the node by `degrees` (clockwise) from its rotation at the start.
class RotateBy : public IntervalAction {
 public:
  static RefPtr<RotateBy> create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RefPtr<Action> clone() const override;

 private:
  RotateBy(float duration, float degrees);
  float degrees_;
  float start_ = 0;
};

}  // namespace engine
