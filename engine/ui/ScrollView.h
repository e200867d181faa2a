#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A window onto a larger container node that the finger drags around. The view's content size is
// the view size; the content offset is where the container's bottom-left corner lies in the view,
// so (0, view height - container height) shows the container's top. Anchored at its bottom-left
// corner by default. A touch that moves further than a few pixels becomes a scroll: a widget
// inside that took the touch sees it cancelled. With bounce on, the container can be dragged past
// its ends and springs back when released.
class ScrollView : public Widget {
 public:
  enum class Direction { None, Vertical, Horizontal, Both };
  enum class EventType { Scrolling, ScrollingEnded };
  using ScrollCallback = std::function<void(Widget* sender, EventType type)>;

  // With no container, an empty node of the view's size is made.
  static RefPtr<ScrollView> create(Size viewSize, Node* container = nullptr);

  void setViewSize(Size size) { setContentSize(size); }
  void setContentSize(Size size) override;
  Size viewSize() const { return contentSize(); }
  // Replaces the container (the old one is removed).
  // A node that has a parent already is refused.
  void setContainer(Node* container);
  Node* container() const { return container_.get(); }
  virtual void setDirection(Direction direction) { direction_ = direction; }
  Direction direction() const { return direction_; }
  void setBounceEnabled(bool on) { bounce_ = on; }
  bool isBounceEnabled() const { return bounce_; }
  void setClippingEnabled(bool on) { clipping_ = on; }
  bool isClippingEnabled() const { return clipping_; }
  // Where the scroll bar sits, in view units from the bottom-right corner (x from the right edge
  // for a vertical bar, y from the bottom edge for a horizontal one).
  void setScrollBarPositionFromCorner(Vec2 inset) { scrollBarInset_ = inset; }

  // Moves the container at once, kept within its ends; no event.
  void setContentOffset(Vec2 offset);
  Vec2 contentOffset() const;
  Vec2 minContentOffset() const;
  Vec2 maxContentOffset() const;
  // A touch is being dragged as a scroll.
  bool isScrolling() const { return scrolling_; }

  void addScrollEventListener(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

  void onEnter() override;
  void onExit() override;
  std::string kind() const override { return "ScrollView"; }

 protected:
  ScrollView();

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;
  void interceptTouch(TouchPhase phase, Widget* sender, Touch* touch) override;
  bool clipsChildren() const override { return clipping_; }
  void beforeChildren(Renderer& renderer, const AffineTransform& toWindow) override;
  void afterChildren(Renderer& renderer) override;
  void draw(Renderer& renderer, const AffineTransform& toWindow, uint8_t opacity) override;

  // For list views: a gesture started at a point and ended (lifted or cancelled).
  virtual void gestureBegan(Touch*) {}
  virtual void gestureEnded(Touch*, bool /*lifted*/) {}
  // Called before touches and offsets are worked out, so the container's size is current.
  virtual void prepareContainer() {}
  // Called after every scroll move of the container.
  virtual void containerMoved() {}
  void fireScrollEvent(EventType type);

 private:
  void follow(TouchPhase phase, Widget* sender, Touch* touch);
  void begin(Widget* sender, Touch* touch);
  void drag(Touch* touch);
  void finish(Touch* touch, bool lifted);
  void moveContainerTo(Vec2 offset);
  Vec2 clamped(Vec2 offset) const;
  Vec2 withResistance(Vec2 from, Vec2 to) const;
  void startSpringBack();
  void showScrollBar();
  void keepTicking();
  void tick(float dt);
  void drawScrollBar(Renderer& renderer);

  RefPtr<Node> container_;
  Direction direction_ = Direction::Both;
  bool bounce_ = false;
  bool clipping_ = true;
  Vec2 scrollBarInset_;
  ScrollCallback scrollCallback_;
  // The touch being followed: its id and the widget it began on.
  int followedId_ = -1;
  WeakRef<Widget> sender_;
  bool scrolling_ = false;
  bool springing_ = false;
  Vec2 springFrom_, springTo_;
  float springTime_ = 0;
  bool ticking_ = false;
  // Seconds left of showing the scroll bar.
  float barTime_ = 0;
  // Kept from the drawing in progress, for the scroll bar drawn over the children.
  AffineTransform drawTransform_;
  uint8_t drawOpacity_ = 255;
};

}  // namespace engine::ui
