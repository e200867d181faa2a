#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// A panel that holds other nodes: dialogs, and the items of list views. It takes no touches
// itself, so touches between its widgets reach the screen. Hiding it hides every widget inside,
// and disabling it disables them, so neither case lets a touch through to them.
class Layout : public Widget {
 public:
  static RefPtr<Layout> create();

  // A point at percentages of the panel's content size, for placing children.
  Vec2 pointAtPercent(float xPercent, float yPercent) const;

  std::string kind() const override { return "Layout"; }

 protected:
  Layout();
};

}  // namespace engine::ui
