/*
 * Turns the finger's place along the bar into a whole number from 0 to the maximum, and draws the
 * bar, its filled part and the thumb from that number. Touch handlers report the press and pass
 * the point to slideTo(), which reports real changes only. Setting the value by code gives no
 * event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Slider::Slider() = default;

RefPtr<Slider> Slider::create(const std::string& bar, const std::string& progressBar, const std::string& thumb,
                              const std::string& thumbPressed, const std::string& thumbDisabled) {
  RefPtr<Slider> slider(new Slider());
  slider->bar_.load(bar);
  slider->progress_.load(progressBar);
  slider->thumb_.load(thumb);
  slider->thumbPressed_.load(thumbPressed);
  slider->thumbDisabled_.load(thumbDisabled);
  slider->setContentSize(slider->bar_.size());
  return slider;
}

void Slider::setMaxPercent(int maxPercent) {
  // The maximum is a divisor when the thumb and the filled part are placed, so it must not be 0.
  maxPercent_ = std::max(1, maxPercent);
  // The number is kept, not the proportion: 50 of 100 becomes 40 under a maximum of 40, but stays
  // 50 under 200.
  percent_ = std::clamp(percent_, 0, maxPercent_);
}

void Slider::setPercent(int percent) {
  percent_ = std::clamp(percent, 0, maxPercent_);
}

void Slider::slideTo(Vec2 point) {
  const float width = contentSize().width;
  if (width <= 0) return;
  const float x = convertToNodeSpace(point).x;
  // Rounds to the nearest step: x = 51 on a bar 200 wide with a maximum of 100 is 25.5, so 26. The
  // clamp handles a finger beyond either end.
  const int percent = std::clamp(static_cast<int>(std::lround(x / width * maxPercent_)), 0, maxPercent_);
  if (percent == percent_) return;
  percent_ = percent;
  fireSliderEvent(EventType::PercentChanged);
}

// The thumb follows the finger even when it strays off the bar, as long as the touch lasts.
void Slider::pressBegan(Touch* touch) {
  // The press is reported first, so listeners hear of it before the change that the same touch may
  // cause.
  fireSliderEvent(EventType::SlideBallDown);
  slideTo(touch->location);
}

void Slider::pressMoved(Touch* touch) {
  // Keeps the pressed thumb showing while the finger is off the bar.
  setHighlighted(true);
  slideTo(touch->location);
}

void Slider::pressEnded(Touch*) {
  fireSliderEvent(EventType::SlideBallUp);
}

void Slider::pressCancelled() {
  // The value reached so far stays; it is not put back.
  fireSliderEvent(EventType::SlideBallCancel);
}

void Slider::fireSliderEvent(EventType type) {
  if (!sliderCallback_) return;
  SliderCallback callback = sliderCallback_;
  callback(this, type);
}

const Picture& Slider::shownThumb() const {
  if (!isEnabled()) return thumbDisabled_.empty() ? thumb_ : thumbDisabled_;
  if (isHighlighted() && !thumbPressed_.empty()) return thumbPressed_;
  return thumb_;
}

Rect Slider::thumbRect() const {
  const Size size = contentSize();
  const Size thumb = shownThumb().size();
  const float x = size.width * static_cast<float>(percent_) / static_cast<float>(maxPercent_);
  // The thumb is centred on the value, so at 0 and at the maximum half of it hangs over the bar's
  // end.
  return {x - thumb.width / 2, (size.height - thumb.height) / 2, thumb.width, thumb.height};
}

void Slider::draw(Renderer& renderer, const AffineTransform& toWindow, uint8_t opacity) {
  const Size size = contentSize();
  const Rect whole{0, 0, size.width, size.height};
  // A disabled thumb picture already shows the state, so dimming is only for sliders without one.
  const bool dimmed = !isEnabled() && thumbDisabled_.empty();
  const Color4B tint = pictureColor(color(), opacity, dimmed);
  bar_.draw(renderer, toWindow, whole, tint);
  progress_.drawLeftPart(renderer, toWindow, whole, static_cast<float>(percent_) / static_cast<float>(maxPercent_),
                         tint);
  shownThumb().draw(renderer, toWindow, thumbRect(), tint);
}

bool Slider::isOnWidget(Vec2 point) const {
  // The overhanging parts of the thumb must take touches too, or it could be hard to grab at the
  // ends.
  if (Widget::isOnWidget(point)) return true;
  const Rect thumb = thumbRect();
  return thumb.size.width > 0 && thumb.size.height > 0 && thumb.containsPoint(convertToNodeSpace(point));
}

}  // namespace engine::ui
