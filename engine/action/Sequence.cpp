#include "engine/action/Sequence.h"

#include <cmath>

namespace engine {

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration, int64_t durationMicros)
    : IntervalAction(duration, durationMicros), actions_(std::move(actions)) {}

RefPtr<Sequence> Sequence::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
  std::erase_if(actions, [](const RefPtr<FiniteTimeAction>& a) { return !a; });
  float duration = 0;
  int64_t micros = 0;
  for (const auto& a : actions) {
    duration += a->duration();
    micros += lengthMicros(*a);
  }
  return RefPtr<Sequence>(new Sequence(std::move(actions), duration, micros));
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
    actions_[current_]->stop();
  }
  IntervalAction::stop();
}

void Sequence::update(float t) {
  advanceTo(static_cast<int64_t>(std::llround(static_cast<double>(t) * static_cast<double>(durationMicros()))));
}

void Sequence::onAdvance(int64_t micros) {
  while (target_ && current_ < actions_.size()) {
    FiniteTimeAction& action = *actions_[current_];
    if (!currentStarted_) {
      currentStarted_ = true;
      action.startWithTarget(target_);
    }
    const int64_t length = lengthMicros(action);
    const int64_t local = micros - currentStart_;
    if (local < length) {
      driveTo(action, local);
      return;
    }
    driveTo(action, length);
    // A callback in the action may have stopped this sequence (removing its node, say).
    if (!target_) return;
    currentStarted_ = false;
    action.stop();
    currentStart_ += length;
    ++current_;
  }
}

RefPtr<Action> Sequence::clone() const {
  std::vector<RefPtr<FiniteTimeAction>> copies;
  copies.reserve(actions_.size());
  for (const auto& a : actions_) copies.emplace_back(RefPtr<FiniteTimeAction>(a->clone()));
  return RefPtr<Sequence>(new Sequence(std::move(copies), duration(), durationMicros()));
}

}  // namespace engine
