#pragma once

#include <functional>
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class RadioButtonGroup;

// A two-state picture: off or on. A tap (released inside) turns it on; in a group that turns the
// others off, and a tap on the one already on changes nothing. Its content size is the off picture's.
class RadioButton : public Widget {
 public:
  enum class EventType { Selected, Unselected };
  using RadioCallback = std::function<void(RadioButton* sender, EventType type)>;

  static RefPtr<RadioButton> create(const std::string& off, const std::string& on);

  bool isSelected() const { return selected_; }
  // By code: no event. In a group, turning one on turns the others off; the one on stays on.
  void setSelected(bool selected);
  RadioButtonGroup* group() const { return group_.get(); }

  void addEventListener(RadioCallback callback) { radioCallback_ = std::move(callback); }

  void draw(Renderer& renderer, const AffineTransform& toWindow, uint8_t opacity) override;
  std::string kind() const override { return "RadioButton"; }
  std::string describe() const override;

 protected:
  RadioButton();
  void pressEnded(Touch* touch) override;

 private:
  friend class RadioButtonGroup;
  // The group's own switch: no event, no rule.
  void markSelected(bool selected) { selected_ = selected; }
  void fireRadioEvent(EventType type);

  Picture off_, on_;
  bool selected_ = false;
  WeakRef<RadioButtonGroup> group_;
  RadioCallback radioCallback_;
};

}  // namespace engine::ui
