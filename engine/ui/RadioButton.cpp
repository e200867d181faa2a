/*
 * Shows one of two pictures for its state and turns a tap into a selection. In a group, taps and
 * changes by code are handed over to the group, which sets the state of its buttons; alone, the
 * button sets its own and can be turned off only by code.
 */
#include "engine/ui/RadioButton.h"

#include "engine/ui/RadioButtonGroup.h"

namespace engine::ui {

RadioButton::RadioButton() = default;

RefPtr<RadioButton> RadioButton::create(const std::string& off, const std::string& on) {
  RefPtr<RadioButton> button(new RadioButton());
  button->off_.load(off);
  button->on_.load(on);
  button->setContentSize(button->off_.size());
  return button;
}

void RadioButton::setSelected(bool selected) {
  if (RadioButtonGroup* g = group_.get()) {
    if (selected) g->select(this);
    return;
  }
  selected_ = selected;
}

void RadioButton::pressEnded(Touch*) {
  // A listener may drop the last other reference to the button, so this one holds it until the
  // call returns.
  RefPtr<RadioButton> keep(this);
  if (RadioButtonGroup* g = group_.get()) {
    g->tapped(this);
    return;
  }
  if (selected_) return;
  selected_ = true;
  fireRadioEvent(EventType::Selected);
}

void RadioButton::fireRadioEvent(EventType type) {
  if (!radioCallback_) return;
  // Running a copy lets the listener replace the callback while it runs.
  RadioCallback callback = radioCallback_;
  callback(this, type);
}

void RadioButton::draw(Renderer& renderer, const AffineTransform& toWindow, uint8_t opacity) {
  // Without a usable on picture, the off picture stands for both states.
  const Picture& shown = selected_ && !on_.empty() ? on_ : off_;
  const Size size = contentSize();
  shown.draw(renderer, toWindow, {0, 0, size.width, size.height}, pictureColor(color(), opacity, !isEnabled()));
}

std::string RadioButton::describe() const {
  const std::string& name = selected_ ? on_.name() : off_.name();
  return name.empty() ? std::string() : "picture=" + name;
}

}  // namespace engine::ui
