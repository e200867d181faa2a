/*
 * Plays the parts back to back on one timeline counted in whole microseconds. startWithTarget
 * rewinds to the first part, update turns a fraction of the whole into a time for advanceTo, and
 * onAdvance starts, drives and stops the parts which that time reaches. currentStart_ is the
 * summed length of the parts already finished.
 */
#include "engine/action/Sequence.h"

#include <cmath>

namespace engine {

Sequence::Sequence(std::vector<TimedPart> parts, float duration, int64_t durationMicros)
    : IntervalAction(duration, durationMicros), parts_(std::move(parts)) {}

RefPtr<Sequence> Sequence::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
  std::vector<TimedPart> parts;
  float duration = 0;
  int64_t micros = 0;
  for (auto& a : actions) {
    if (!a) continue;
    duration += a->duration();
    // Summing the parts' own lengths keeps the total equal to the boundaries onAdvance steps over.
    // The action is moved away here, so its duration has to be read first.
    micros += parts.emplace_back(std::move(a)).length;
  }
  return RefPtr<Sequence>(new Sequence(std::move(parts), duration, micros));
}

void Sequence::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  current_ = 0;
  currentStart_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  if (currentStarted_) {
    currentStarted_ = false;
    parts_[current_].action->stop();
  }
  IntervalAction::stop();
}

void Sequence::update(float t) {
  advanceTo(static_cast<int64_t>(std::llround(static_cast<double>(t) * static_cast<double>(durationMicros()))));
}

void Sequence::onAdvance(int64_t micros) {
  while (target_ && current_ < parts_.size()) {
    const TimedPart& part = parts_[current_];
    if (!currentStarted_) {
      currentStarted_ = true;
      part.action->startWithTarget(target_);
    }
    const int64_t local = micros - currentStart_;
    if (local < part.length) {
      part.driveTo(local);
      return;
    }
    // With parts of 300000 and 200000, a step to 350000 drives the first to its full 300000, stops
    // it, and loops to drive the second to 50000. A part of length 0 completes in the same pass.
    part.driveTo(part.length);
    // A callback in the action may have stopped this sequence (removing its node, say).
    if (!target_) return;
    currentStarted_ = false;
    part.action->stop();
    currentStart_ += part.length;
    ++current_;
  }
}

RefPtr<Action> Sequence::clone() const {
  std::vector<TimedPart> copies;
  copies.reserve(parts_.size());
  for (const TimedPart& p : parts_) copies.emplace_back(RefPtr<FiniteTimeAction>(p.action->clone()));
  return RefPtr<Sequence>(new Sequence(std::move(copies), duration(), durationMicros()));
}

}  // namespace engine
