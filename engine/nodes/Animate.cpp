/*
 * Turns elapsed time into a frame index and gives the sprite that frame. Both update(), which
 * first converts its fraction to microseconds, and onAdvance() end in show(), which skips a frame
 * already showing. A target that is not a sprite is left alone.
 */
#include "engine/nodes/Animate.h"

#include "engine/nodes/Sprite.h"

namespace engine {

// The duration and frame length are worked out once, here; a later change of the animation's delay
// does not reach this action.
Animate::Animate(const RefPtr<Animation>& animation)
    : IntervalAction(animation->duration(),
                     static_cast<int64_t>(animation->frames().size()) * actionMicros(animation->delayPerFrame())),
      animation_(animation),
      frameMicros_(actionMicros(animation->delayPerFrame())) {}

RefPtr<Animate> Animate::create(const RefPtr<Animation>& animation) {
  if (!animation) return nullptr;
  return RefPtr<Animate>(new Animate(animation));
}

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // No index equals -1, so the first frame is set again on every start.
  shown_ = -1;
  auto* sprite = dynamic_cast<Sprite*>(target);
  original_ = sprite && sprite->texture() ? sprite->spriteFrame() : nullptr;
}

void Animate::stop() {
  auto* sprite = dynamic_cast<Sprite*>(target());
  if (sprite && animation_->restoreOriginalFrame() && original_) sprite->setSpriteFrame(original_.get());
  original_ = nullptr;
  IntervalAction::stop();
}

void Animate::show(size_t index) {
  auto* sprite = dynamic_cast<Sprite*>(target());
  const auto& frames = animation_->frames();
  if (!sprite || index >= frames.size() || static_cast<long>(index) == shown_) return;
  shown_ = static_cast<long>(index);
  sprite->setSpriteFrame(frames[index].get());
}

void Animate::onAdvance(int64_t micros) {
  const size_t count = animation_->frames().size();
  if (count == 0) return;
  // With frames of 100000 microseconds, 250000 gives index 2. At the very end of three frames
  // 300000 gives 3, which the clamp brings back to 2. A delay of zero goes straight to the last
  // frame.
  const int64_t index = frameMicros_ > 0 ? micros / frameMicros_ : static_cast<int64_t>(count) - 1;
  show(static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(count) - 1)));
}

void Animate::update(float t) {
  onAdvance(static_cast<int64_t>(static_cast<double>(t) * durationMicros()));
}

// The copy gets its own Animation but shares the frame objects.
RefPtr<Action> Animate::clone() const {
  RefPtr<Animation> copy = Animation::create(animation_->frames(), animation_->delayPerFrame());
  copy->setRestoreOriginalFrame(animation_->restoreOriginalFrame());
  return create(copy);
}

}  // namespace engine
