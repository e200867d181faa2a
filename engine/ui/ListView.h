#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

// A scroll view that lines up its items (layouts) in one row or one column, `itemsMargin` apart,
// centred across; a vertical list starts at the top. A touch that begins over an item starts a
// selection; lifting the finger over an item without the touch having become a scroll ends it.
// Items' own buttons keep their touch events. A hidden item keeps its place. Items that are lazy
// layouts are filled when they come into view (all of them while the list does not clip).
class ListView : public ScrollView {
 public:
  enum class EventType { SelectionStart, SelectionEnd };
  using SelectionCallback = std::function<void(Widget* sender, EventType type)>;

  static RefPtr<ListView> create();

  // Horizontal or vertical (a list scrolls along one axis only).
  void setDirection(Direction direction) override;
  void setItemsMargin(float margin);
  float itemsMargin() const { return margin_; }

  void pushBackItem(Layout* item);
  const std::vector<RefPtr<Layout>>& items() const { return items_; }
  Layout* item(int index) const;
  // The item of the last selection, 0-based; -1 before any.
  int selectedIndex() const { return selected_; }

  // Scrolls at once so that the item's point at `itemAnchor` (fractions of its size) lies at
  // `viewPoint` (fractions of the view), as far as the ends allow. An unknown index does nothing.
  void jumpToItem(int index, Vec2 viewPoint = {0.5f, 0.5f}, Vec2 itemAnchor = {0.5f, 0.5f});

  void addSelectionEventListener(SelectionCallback callback) { selectionCallback_ = std::move(callback); }

  std::string kind() const override { return "ListView"; }

 protected:
  ListView();
  void gestureBegan(Touch* touch) override;
  void gestureEnded(Touch* touch, bool tapped) override;
  void prepareContainer() override;
  void containerMoved() override { fillItemsInView(); }

 private:
  // The visible item under a point of the scene, or -1.
  int itemAt(Vec2 point) const;
  // Lazy items are filled as soon as they are in view, drawn or not, so what a listing of the
  // scene shows does not wait for a frame to be drawn; those about to scroll in are filled too.
  void fillItemsInView();
  void fireSelectionEvent(EventType type);

  std::vector<RefPtr<Layout>> items_;
  float margin_ = 0;
  int selected_ = -1;
  float lastViewHeight_ = 0;
  SelectionCallback selectionCallback_;
};

}  // namespace engine::ui
