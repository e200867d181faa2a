#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

class RadioButton;

// Radio buttons of which exactly one is on: the first one added is turned on, and turning one on
// turns the others off. The group is a node of its own (added to the screen beside its buttons)
// and takes no touches. Selecting by code gives no event; a tap that changes the selection does.
class RadioButtonGroup : public Widget {
 public:
  enum class EventType { SelectChanged };
  using GroupCallback = std::function<void(RadioButton* selected, int index, EventType type)>;

  static RefPtr<RadioButtonGroup> create();

  // A button belongs to one group at a time; adding it twice does nothing.
  void addRadioButton(RadioButton* button);
  int numberOfRadioButtons() const;
  RadioButton* radioButtonByIndex(int index) const;
  // An index outside the group does nothing.
  void setSelectedButton(int index);
  void setSelectedButton(RadioButton* button);
  // -1 only while the group is empty.
  int selectedButtonIndex() const;

  void addEventListener(GroupCallback callback) { groupCallback_ = std::move(callback); }

  std::string kind() const override { return "RadioButtonGroup"; }

 protected:
  RadioButtonGroup();

 private:
  friend class RadioButton;
  // A tap on a button of this group.
  void tapped(RadioButton* button);
  void select(RadioButton* button);
  // Buttons that are gone are forgotten.
  void prune() const;

  mutable std::vector<WeakRef<RadioButton>> buttons_;
  GroupCallback groupCallback_;
};

}  // namespace engine::ui
