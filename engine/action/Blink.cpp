/*
 * Turns action progress into a node's visibility, and provides an action that only lets time pass.
 */
#include "engine/action/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink::Blink(float duration, int times) : IntervalAction(duration), times_(times) {}

RefPtr<Blink> Blink::create(float duration, int times) {
  return RefPtr<Blink>(new Blink(duration, times));
}

void Blink::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (target) startVisible_ = target->isVisible();
}

void Blink::stop() {
  // Needed because update(1) leaves the node hidden: the share wraps to 0 there.
  if (target_) target_->setVisible(startVisible_);
  IntervalAction::stop();
}

void Blink::update(float t) {
  if (!target_ || times_ <= 0) return;
  // With 2 blinks, t = 0.2 gives a share of 0.4 (hidden) and t = 0.3 gives 0.6 (shown).
  const double share = std::fmod(static_cast<double>(t) * times_, 1.0);
  target_->setVisible(share > 0.5);
}

RefPtr<Action> Blink::clone() const {
  return create(duration(), times_);
}

RefPtr<DelayTime> DelayTime::create(float duration) {
  return RefPtr<DelayTime>(new DelayTime(duration));
}

RefPtr<Action> DelayTime::clone() const {
  return create(duration());
}

}  // namespace engine
