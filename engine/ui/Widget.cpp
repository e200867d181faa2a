/*
 * Carries a touch from the input listener to the widget's hooks and callback. The listener's
 * lambdas hold one finger at a time in touchId_ and hand its phases to the touch methods, which
 * show each phase to the widgets above and go on only if tracking_ is still set. The two fields
 * differ on purpose: touchId_ says which finger is held, tracking_ whether this widget still owns
 * the touch.
 */
#include "engine/ui/Widget.h"

#include <vector>

#include "engine/core/Engine.h"

namespace engine::ui {

namespace {

bool insideContent(const Node* node, Vec2 point) {
  const Size size = node->contentSize();
  // Without this, the inclusive edges below would let a node of size 0 by 0 be hit at its origin.
  if (size.width <= 0 || size.height <= 0) return false;
  const Vec2 local = node->convertToNodeSpace(point);
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

}  // namespace

Widget::Widget() : listener_(TouchOneByOneListener::create()) {
  listener_->swallowTouches = swallowTouches_;
  // The listener is only called while this widget lives (the dispatcher holds it by a weak
  // handle); the widget is kept alive until each handler returns, whatever the callback removes.
  listener_->onTouchBegan = [this](Touch* t) {
    RefPtr<Widget> keep(this);
    // The order matters: a second finger is refused before touchBegan runs, so it cannot disturb
    // the state of the first.
    if (touchId_ >= 0 || !touchBegan(t)) return false;
    touchId_ = t->id;
    return true;
  };
  listener_->onTouchMoved = [this](Touch* t) {
    RefPtr<Widget> keep(this);
    if (t->id == touchId_) touchMoved(t);
  };
  listener_->onTouchEnded = [this](Touch* t) {
    RefPtr<Widget> keep(this);
    if (t->id != touchId_) return;
    touchId_ = -1;
    touchEnded(t);
  };
  listener_->onTouchCancelled = [this](Touch* t) {
    RefPtr<Widget> keep(this);
    if (t->id != touchId_) return;
    touchId_ = -1;
    touchCancelled(t);
  };
}

RefPtr<Widget> Widget::create() {
  return RefPtr<Widget>(new Widget());
}

void Widget::bindListener() {
  // bound_ is not cleared on exit, so a widget that leaves and enters again does not register its
  // listener twice. With no current engine nothing is bound, and the next onEnter tries again.
  if (bound_ || !hasCurrent()) return;
  current().input().addListener(listener_, this);
  bound_ = true;
}

void Widget::onEnter() {
  bindListener();
  Node::onEnter();
}

void Widget::onExit() {
  touchId_ = -1;
  tracking_ = false;
  setHighlighted(false);
  Node::onExit();
}

void Widget::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Only the highlight ends here. A touch in progress stays tracked, and if the widget is still
  // disabled at release, canTakeTouches makes it a Cancelled.
  if (!enabled) setHighlighted(false);
  enabledChanged();
}

void Widget::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  listener_->swallowTouches = swallow;
}

bool Widget::canTakeTouches() const {
  if (!isRunning() || !touchEnabled_ || !enabled_ || !isVisibleInTree()) return false;
  for (const Node* n = parent(); n; n = n->parent())
    if (auto* w = dynamic_cast<const Widget*>(n); w && !w->enabled_) return false;
  return true;
}

bool Widget::isOnWidget(Vec2 point) const {
  return insideContent(this, point);
}

bool Widget::hitTest(Vec2 point) const {
  if (!isOnWidget(point)) return false;
  for (const Node* n = parent(); n; n = n->parent())
    if (auto* w = dynamic_cast<const Widget*>(n); w && w->clipsChildren() && !insideContent(w, point)) return false;
  return true;
}

// Leaves touchId_ set, so the finger's later phases still go to the widgets above while this one
// stays silent. tracking_ is cleared before the hook and the callback, so a nested call from
// either returns at once.
void Widget::cancelTouch() {
  if (!tracking_) return;
  RefPtr<Widget> keep(this);
  tracking_ = false;
  setHighlighted(false);
  pressCancelled();
  fireTouchEvent(TouchEventType::Cancelled);
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  highlightChanged();
}

void Widget::fireTouchEvent(TouchEventType type) {
  if (!touchCallback_) return;
  // The callback may replace itself or remove this widget; run a copy.
  TouchCallback callback = touchCallback_;
  callback(this, type);
}

void Widget::propagateTouch(TouchPhase phase, Touch* touch) {
  // The chain is collected with strong references before the first call, because interceptTouch
  // may remove widgets and change the parents being walked.
  std::vector<RefPtr<Widget>> above;
  for (Node* n = parent(); n; n = n->parent())
    if (auto* w = dynamic_cast<Widget*>(n)) above.emplace_back(w);
  for (const RefPtr<Widget>& w : above) w->interceptTouch(phase, this, touch);
}

bool Widget::touchBegan(Touch* touch) {
  if (!canTakeTouches() || !hitTest(touch->location)) return false;
  tracking_ = true;
  setHighlighted(true);
  propagateTouch(TouchPhase::Began, touch);
  // Tracking was ended from inside interceptTouch. The touch is still claimed, so that its later
  // phases can be passed on to the widgets above.
  if (!tracking_) return true;
  pressBegan(touch);
  fireTouchEvent(TouchEventType::Began);
  return true;
}

void Widget::touchMoved(Touch* touch) {
  propagateTouch(TouchPhase::Moved, touch);
  if (!tracking_) return;
  // The highlight goes when the finger slides off and returns when it slides back; Moved is sent
  // either way.
  setHighlighted(canTakeTouches() && hitTest(touch->location));
  pressMoved(touch);
  fireTouchEvent(TouchEventType::Moved);
}

void Widget::touchEnded(Touch* touch) {
  propagateTouch(TouchPhase::Ended, touch);
  if (!tracking_) return;
  tracking_ = false;
  // Tested before the highlight hook runs, so nothing that hook changes can turn an Ended into a
  // Cancelled.
  const bool inside = canTakeTouches() && hitTest(touch->location);
  setHighlighted(false);
  if (inside) {
    pressEnded(touch);
    fireTouchEvent(TouchEventType::Ended);
  } else {
    pressCancelled();
    fireTouchEvent(TouchEventType::Cancelled);
  }
}

void Widget::touchCancelled(Touch* touch) {
  propagateTouch(TouchPhase::Cancelled, touch);
  if (!tracking_) return;
  tracking_ = false;
  setHighlighted(false);
  pressCancelled();
  fireTouchEvent(TouchEventType::Cancelled);
}

}  // namespace engine::ui
