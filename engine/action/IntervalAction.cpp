/*
 * Keeps action time in whole microseconds and turns it into progress. step() adds the frame time
 * and calls advanceTo(), which stores the new time and passes it through onAdvance() to update()
 * as a value from 0 to 1. Composites skip step() and set the time of their parts through
 * TimedPart::driveTo().
 */
#include "engine/action/IntervalAction.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {
// Far beyond any run, and well inside int64_t.
constexpr double kMaxMicros = 1e15;

int64_t roundMicros(double seconds) {
  // Written as a negation so that NaN, which fails every comparison, also gives 0.
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(std::llround(std::min(seconds * 1e6, kMaxMicros)));
}
}  // namespace

int64_t actionMicros(float seconds) {
  return roundMicros(seconds);
}

int64_t durationToMicros(float seconds) {
  char text[32];
  // 59.4f widened directly would round to 59400002 µs; going through the text "59.4" gives
  // 59400000. The widened value remains as the fallback.
  double decimal = seconds;
  // The shortest text that reads back as the same float is the decimal the duration was written as.
  if (auto [end, ec] = std::to_chars(text, text + sizeof text, seconds); ec == std::errc())
    std::from_chars(text, end, decimal);
  return roundMicros(decimal);
}

IntervalAction::IntervalAction(float duration) : IntervalAction(duration, durationToMicros(duration)) {}

IntervalAction::IntervalAction(float duration, int64_t durationMicros)
    : FiniteTimeAction(std::max(0.0f, duration)), durationMicros_(std::max<int64_t>(0, durationMicros)) {}

void IntervalAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  stepped_ = false;
}

bool IntervalAction::isDone() const {
  // Without stepped_, an action of no duration would count as done before it had acted.
  return stepped_ && elapsed_ >= durationMicros_;
}

void IntervalAction::step(float dt) {
  advanceTo(stepped_ ? elapsed_ + actionMicros(dt) : 0);
}

void IntervalAction::advanceTo(int64_t micros) {
  stepped_ = true;
  elapsed_ = micros;
  onAdvance(micros);
}

void IntervalAction::onAdvance(int64_t micros) {
  update(progressAt(micros));
}

float IntervalAction::progressAt(int64_t micros) const {
  // Avoids dividing by zero: an action of no duration is at its end from the first step.
  if (durationMicros_ <= 0) return 1;
  return static_cast<float>(std::clamp(static_cast<double>(micros) / static_cast<double>(durationMicros_), 0.0, 1.0));
}

void InstantAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void InstantAction::step(float) {
  // Set before update(), so a callback run from there already sees the action as done.
  done_ = true;
  update(1);
}

// The action must not be null. The members initialise in declaration order, and both later ones
// read the action.
TimedPart::TimedPart(RefPtr<FiniteTimeAction> a)
    : action(std::move(a)),
      interval(dynamic_cast<IntervalAction*>(action.get())),
      length(interval ? interval->durationMicros() : durationToMicros(action->duration())) {}

void TimedPart::driveTo(int64_t micros) const {
  if (interval) {
    interval->advanceTo(micros);
    return;
  }
  // A part of length 0 gets update(1) on each call, so an instant action repeats its work if
  // driven twice.
  action->update(
      length > 0 ? static_cast<float>(std::clamp(static_cast<double>(micros) / static_cast<double>(length), 0.0, 1.0))
                 : 1.0f);
}

}  // namespace engine
