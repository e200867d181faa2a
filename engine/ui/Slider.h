#pragma once

#include <functional>
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A bar with a thumb: the percent runs from 0 to the maximum percent along the bar's width, the
// progress picture fills the bar up to the thumb. Touching the bar moves the thumb under the
// finger and dragging it along; every change made by the finger is a percent-changed event, a
// percent set by code is not.
class Slider : public Widget {
 public:
  enum class EventType { PercentChanged, SlideBallDown, SlideBallUp, SlideBallCancel };
  using SliderCallback = std::function<void(Widget* sender, EventType type)>;

  // Empty names mean no pressed or no disabled thumb picture.
  static RefPtr<Slider> create(const std::string& bar, const std::string& progressBar, const std::string& thumb,
                               const std::string& thumbPressed = "", const std::string& thumbDisabled = "");

  // At least 1; the percent is clamped to the new range.
  void setMaxPercent(int maxPercent);
  int maxPercent() const { return maxPercent_; }
  // Clamped to 0 .. maximum; no event.
  void setPercent(int percent);
  int percent() const { return percent_; }

  void addEventListener(SliderCallback callback) { sliderCallback_ = std::move(callback); }

  void draw(Renderer& renderer, const AffineTransform& toWindow, uint8_t opacity) override;
  std::string kind() const override { return "Slider"; }

 protected:
  Slider();
  void pressBegan(Touch* touch) override;
  void pressMoved(Touch* touch) override;
  void pressEnded(Touch* touch) override;
  void pressCancelled() override;
  // The bar, and the thumb where it stands out of the bar.
  bool isOnWidget(Vec2 point) const override;

 private:
  void slideTo(Vec2 point);
  void fireSliderEvent(EventType type);
  const Picture& shownThumb() const;
  Rect thumbRect() const;

  Picture bar_, progress_, thumb_, thumbPressed_, thumbDisabled_;
  int maxPercent_ = 100;
  int percent_ = 0;
  SliderCallback sliderCallback_;
};

}  // namespace engine::ui
