#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine::ui {

// The base of the UI kit: a node that takes its own touches. Widgets are drawn above the screen's
// layer, so their listeners hear a touch before the layer's, and a widget that takes a touch
// swallows it (unless told not to). A widget takes no touch while it is disabled, hidden, under a
// hidden node or a disabled widget, or outside the rectangle of a clipping widget above it.
//
// A touch that a widget takes is also shown to the widgets above it (a list view follows a drag
// that started on one of its buttons), and such a widget may take the touch over: the widget then
// sees it cancelled. A widget may be removed from inside its own callback.
class Widget : public Node {
 public:
  enum class TouchEventType { Began, Moved, Ended, Cancelled };
  using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;

  static RefPtr<Widget> create();

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowingTouches() const { return swallowTouches_; }

  // Began, moved, ended (released inside) and cancelled (released outside, or taken over).
  void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }

  // Whether a touch could start on this widget now (enabled, shown, in the running scene).
  bool canTakeTouches() const;
  // A point in scene coordinates inside the widget's rectangle and inside every clipping widget above it.
  bool hitTest(Vec2 point) const;
  // Pressed with the finger still over it.
  bool isHighlighted() const { return highlighted_; }
  // Ends the touch in progress here as cancelled; later phases of that touch give no events.
  void cancelTouch();

  void onEnter() override;
  // A touch in progress is forgotten: it gives this widget no more events.
  void onExit() override;
  std::string kind() const override { return "Widget"; }

 protected:
  Widget();

  // The phases of a touch this widget took. The defaults track the highlight, tell the widgets
  // above, then call the hooks below and the touch callback.
  virtual bool touchBegan(Touch* touch);
  virtual void touchMoved(Touch* touch);
  virtual void touchEnded(Touch* touch);
  virtual void touchCancelled(Touch* touch);

  // Hooks of the default handling, called before the callback.
  virtual void pressBegan(Touch*) {}
  virtual void pressMoved(Touch*) {}
  // Released inside the widget.
  virtual void pressEnded(Touch*) {}
  virtual void pressCancelled() {}
  virtual void highlightChanged() {}
  virtual void enabledChanged() {}

  // A touch taken by a widget below this one, in each of its phases.
  virtual void interceptTouch(TouchPhase, Widget* /*sender*/, Touch*) {}
  // Clipping widgets keep touches (and drawing) inside their rectangle.
  virtual bool clipsChildren() const { return false; }
  // Whether a point of the scene is on this widget (its content rectangle by default).
  virtual bool isOnWidget(Vec2 point) const;

  // Shows the touch to every widget above, nearest first.
  void propagateTouch(TouchPhase phase, Touch* touch);
  void fireTouchEvent(TouchEventType type);
  void setHighlighted(bool highlighted);
  // Whether this widget took the touch in progress and still owns it (not taken over).
  bool isTracking() const { return tracking_; }

 private:
  void bindListener();

  RefPtr<TouchOneByOneListener> listener_;
  bool bound_ = false;
  bool enabled_ = true;
  bool touchEnabled_ = true;
  bool swallowTouches_ = true;
  bool highlighted_ = false;
  bool tracking_ = false;
  // The finger this widget listens to; -1 between touches.
  int touchId_ = -1;
  TouchCallback touchCallback_;
};

}  // namespace engine::ui
