#pragma once

#include "engine/action/IntervalAction.h"
#include "engine/nodes/Animation.h"

namespace engine {

// Plays an animation on a sprite: frame i shows from i × delay until the next. Its duration is
// exactly frames × delay, so an animation with no frames lasts 0 s: alone it ends on its first
// step, and a repeat-forever runs it once per step without looping (RepeatForever guards passes of
// no length). With restore-original-frame, stopping it (at its end, or early) puts back the frame
// the sprite showed when it started; otherwise the last frame shown stays.
class Animate : public IntervalAction {
 public:
  // Null without an animation.
  static RefPtr<Animate> create(const RefPtr<Animation>& animation);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  RefPtr<Action> clone() const override;
  Animation* animation() const { return animation_.get(); }

 protected:
  explicit Animate(const RefPtr<Animation>& animation);
  void onAdvance(int64_t micros) override;

 private:
  void show(size_t index);
  RefPtr<Animation> animation_;
  int64_t frameMicros_;
  RefPtr<SpriteFrame> original_;
  long shown_ = -1;
};

}  // namespace engine
