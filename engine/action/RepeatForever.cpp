/*
 * Restarts one finite action for as long as the repeat runs. step() gathers the elapsed time,
 * finishes each pass that fits into it and drives the current pass to the remainder.
 */
#include "engine/action/RepeatForever.h"

namespace engine {

RefPtr<RepeatForever> RepeatForever::create(const RefPtr<FiniteTimeAction>& action) {
  if (!action) return nullptr;
  return RefPtr<RepeatForever>(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  stepped_ = false;
  passRunning_ = false;
}

void RepeatForever::stop() {
  // A pass cut short still gets its stop(), which lets a Blink, for instance, restore the node's
  // visibility.
  if (passRunning_) endPass();
  Action::stop();
}

void RepeatForever::startPass() {
  passRunning_ = true;
  inner_.action->startWithTarget(target_);
}

void RepeatForever::endPass() {
  // Cleared first, so a stop() that arrives while the inner action is stopping does not end the
  // pass twice.
  passRunning_ = false;
  inner_.action->stop();
}

void RepeatForever::step(float dt) {
  if (!target_) return;
  const int64_t length = inner_.length;
  if (length <= 0) {
    startPass();
    inner_.driveTo(0);
    if (target_) endPass();
    return;
  }
  if (!stepped_) {
    stepped_ = true;
    startPass();
  } else {
    elapsed_ += actionMicros(dt);
  }
  // With a length of 100000 and 250000 elapsed, two passes are driven to their end and the third
  // starts at 50000.
  while (elapsed_ >= length) {
    inner_.driveTo(length);
    // A callback in the pass may have stopped the repeat.
    if (!target_) return;
    endPass();
    elapsed_ -= length;
    startPass();
  }
  inner_.driveTo(elapsed_);
}

RefPtr<Action> RepeatForever::clone() const {
  return create(RefPtr<FiniteTimeAction>(inner_.action->clone()));
}

}  // namespace engine
