/*
 * Keeps weak references to its buttons and switches their states together, so that one is on while
 * the group has any. The public methods first drop buttons that no longer exist, directly or
 * through a method they call, so indices count living buttons and shift down when an earlier one
 * goes. Taps come from the button itself and lead to events; the other routes switch silently.
 */
#include "engine/ui/RadioButtonGroup.h"

#include <algorithm>

#include "engine/ui/RadioButton.h"

namespace engine::ui {

RadioButtonGroup::RadioButtonGroup() {
  setTouchEnabled(false);
}

RefPtr<RadioButtonGroup> RadioButtonGroup::create() {
  return RefPtr<RadioButtonGroup>(new RadioButtonGroup());
}

void RadioButtonGroup::prune() const {
  // When nothing was dropped, the selection needs no repair. With A on, B and C, losing A turns B
  // on without an event, but only at the next call that prunes.
  if (std::erase_if(buttons_, [](const WeakRef<RadioButton>& b) { return !b; }) == 0 || buttons_.empty()) return;
  // The button that was on is gone: one must still be on.
  if (std::none_of(buttons_.begin(), buttons_.end(), [](const WeakRef<RadioButton>& b) { return b->isSelected(); }))
    buttons_.front()->markSelected(true);
}

void RadioButtonGroup::addRadioButton(RadioButton* button) {
  if (!button || button->group_) return;
  // Dead entries must go first, or the size test below would miss that this button is now the only
  // one.
  prune();
  button->group_ = this;
  buttons_.emplace_back(button);
  // A later button is turned off even if it was on before joining.
  button->markSelected(buttons_.size() == 1);
}

int RadioButtonGroup::numberOfRadioButtons() const {
  prune();
  return static_cast<int>(buttons_.size());
}

RadioButton* RadioButtonGroup::radioButtonByIndex(int index) const {
  prune();
  if (index < 0 || static_cast<size_t>(index) >= buttons_.size()) return nullptr;
  return buttons_[static_cast<size_t>(index)].get();
}

int RadioButtonGroup::selectedButtonIndex() const {
  prune();
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isSelected()) return static_cast<int>(i);
  return -1;
}

void RadioButtonGroup::setSelectedButton(int index) {
  if (RadioButton* button = radioButtonByIndex(index)) select(button);
}

void RadioButtonGroup::setSelectedButton(RadioButton* button) {
  if (button && button->group_.get() == this) select(button);
}

void RadioButtonGroup::select(RadioButton* button) {
  prune();
  for (const WeakRef<RadioButton>& b : buttons_) b->markSelected(b.get() == button);
}

void RadioButtonGroup::tapped(RadioButton* button) {
  RefPtr<RadioButtonGroup> keep(this);
  if (button->isSelected()) return;
  // The old selection has to be read before select() overwrites it, and held because listeners run
  // before this method is done with it.
  RadioButton* before = radioButtonByIndex(selectedButtonIndex());
  RefPtr<RadioButton> keepBefore(before);
  select(button);
  if (before) before->fireRadioEvent(RadioButton::EventType::Unselected);
  button->fireRadioEvent(RadioButton::EventType::Selected);
  if (groupCallback_) {
    GroupCallback callback = groupCallback_;
    callback(button, selectedButtonIndex(), EventType::SelectChanged);
  }
}

}  // namespace engine::ui
