/*
 * Moves a container node inside a fixed view, following one touch at a time. Touches on the view
 * itself and those passed on by widgets inside meet in follow(), which leads them through begin(),
 * drag() and finish(). Moves go through moveContainerTo(), so subclasses hear of them, and
 * prepareContainer() runs before offsets are limited, so the container's size is current. A single
 * scheduled tick drives both the spring back and the fading of the scroll bar, and stops when
 * neither is left.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

namespace {

constexpr float kSpringSeconds = 0.3f;
constexpr float kBarSeconds = 0.6f;
constexpr float kOverscrollResistance = 0.5f;
constexpr float kBarThickness = 4;
constexpr const char* kTickKey = "ui.scroll";

// How far a finger may wander, in window pixels, before its touch counts as a scroll rather than a tap.
float scrollThreshold() {
  const Size w = hasCurrent() ? current().director().windowSize() : Size{800, 480};
  // A sixtieth of the shorter side, but at least 6: an 800x480 window gives 8.
  return std::max(6.0f, std::min(w.width, w.height) / 60);
}

bool scrollsX(ScrollView::Direction d) {
  return d == ScrollView::Direction::Horizontal || d == ScrollView::Direction::Both;
}
bool scrollsY(ScrollView::Direction d) {
  return d == ScrollView::Direction::Vertical || d == ScrollView::Direction::Both;
}

}  // namespace

ScrollView::ScrollView() {
  setAnchorPoint({0, 0});
}

RefPtr<ScrollView> ScrollView::create(Size viewSize, Node* container) {
  RefPtr<ScrollView> view(new ScrollView());
  view->setViewSize(viewSize);
  if (container) {
    view->setContainer(container);
  } else {
    RefPtr<Node> plain = Node::create();
    plain->setAnchorPoint({0, 0});
    plain->setContentSize(viewSize);
    view->setContainer(plain.get());
  }
  return view;
}

void ScrollView::setContainer(Node* container) {
  // Setting the same container again changes nothing, which also keeps it from being removed and
  // added anew.
  if (container == container_.get() || (container && container->parent())) return;
  if (container_) removeChild(container_.get());
  container_ = container;
  if (container) addChild(container);
}

Vec2 ScrollView::contentOffset() const {
  return container_ ? container_->boundingBox().origin : Vec2{};
}

Vec2 ScrollView::minContentOffset() const {
  const Size box = container_ ? container_->boundingBox().size : Size{};
  const Size view = viewSize();
  // A container 1000 high in a view of 300 can go down to -700. One that fits gets 0 here, so the
  // lower limit never exceeds the upper one, as std::clamp needs.
  return {std::min(0.0f, view.width - box.width), std::min(0.0f, view.height - box.height)};
}

Vec2 ScrollView::maxContentOffset() const {
  const Size box = container_ ? container_->boundingBox().size : Size{};
  // Content narrower than the view stays at the left edge, while shorter content may lie anywhere
  // up to the top: 200 high in a view of 300 allows offsets from 0 to 100.
  return {0, std::max(0.0f, viewSize().height - box.height)};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
  const Vec2 lo = minContentOffset(), hi = maxContentOffset();
  return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

void ScrollView::setContentOffset(Vec2 offset) {
  prepareContainer();
  // A spring still running would move the container away again at the next tick.
  springing_ = false;
  moveContainerTo(clamped(offset));
}

void ScrollView::moveContainerTo(Vec2 offset) {
  if (!container_) return;
  // The offset is measured at the bounding box's corner, not at the position, so shifting the
  // position by the difference works for any anchor point of the container.
  container_->setPosition(container_->position() + (offset - contentOffset()));
  containerMoved();
}

void ScrollView::setContentSize(Size size) {
  Widget::setContentSize(size);
  prepareContainer();
}

void ScrollView::onEnter() {
  prepareContainer();
  Widget::onEnter();
}

void ScrollView::onExit() {
  // A leftover id would make the view turn down new touches after it comes back.
  followedId_ = -1;
  scrolling_ = false;
  Widget::onExit();
}

void ScrollView::fireScrollEvent(EventType type) {
  if (!scrollCallback_) return;
  ScrollCallback callback = scrollCallback_;
  callback(this, type);
}

bool ScrollView::touchBegan(Touch* touch) {
  if (followedId_ >= 0 || !canTakeTouches() || !hitTest(touch->location)) return false;
  begin(this, touch);
  return true;
}

void ScrollView::touchMoved(Touch* touch) {
  follow(TouchPhase::Moved, this, touch);
}
void ScrollView::touchEnded(Touch* touch) {
  follow(TouchPhase::Ended, this, touch);
}
void ScrollView::touchCancelled(Touch* touch) {
  follow(TouchPhase::Cancelled, this, touch);
}

void ScrollView::interceptTouch(TouchPhase phase, Widget* sender, Touch* touch) {
  follow(phase, sender, touch);
}

void ScrollView::follow(TouchPhase phase, Widget* sender, Touch* touch) {
  if (phase == TouchPhase::Began) {
    // A second finger is ignored while one is followed.
    if (followedId_ < 0) begin(sender, touch);
    return;
  }
  if (touch->id != followedId_) return;
  if (phase == TouchPhase::Moved) {
    drag(touch);
  } else {
    finish(touch, phase == TouchPhase::Ended);
  }
}

void ScrollView::begin(Widget* sender, Touch* touch) {
  RefPtr<ScrollView> keep(this);
  prepareContainer();
  followedId_ = touch->id;
  sender_ = sender;
  scrolling_ = false;
  // A touch catches a container that is springing back and holds it where it is; finish() starts
  // the spring again if it is still past an end.
  springing_ = false;
  gestureBegan(touch);
}

void ScrollView::drag(Touch* touch) {
  RefPtr<ScrollView> keep(this);
  prepareContainer();
  if (!scrolling_) {
    // The distance counts from where the touch began, and is tested only until the scroll starts,
    // so a finger coming back near its start goes on scrolling.
    if (touch->location.distance(touch->startLocation) <= scrollThreshold()) return;
    scrolling_ = true;
    if (Widget* sender = sender_.get(); sender && sender != this) sender->cancelTouch();
  }
  // Converting both points turns the window movement into the view's own units, whatever its
  // scale. Only the latest step is used; earlier movement below the threshold is not made up.
  Vec2 delta = convertToNodeSpace(touch->location) - convertToNodeSpace(touch->previousLocation);
  if (!scrollsX(direction_)) delta.x = 0;
  if (!scrollsY(direction_)) delta.y = 0;
  if (delta == Vec2{}) return;
  const Vec2 from = contentOffset();
  moveContainerTo(bounce_ ? withResistance(from, from + delta) : clamped(from + delta));
  showScrollBar();
  fireScrollEvent(EventType::Scrolling);
}

// Past an end the container follows the finger at half speed.
Vec2 ScrollView::withResistance(Vec2 from, Vec2 to) const {
  const Vec2 lo = minContentOffset(), hi = maxContentOffset();
  auto axis = [](float a, float b, float min, float max) {
    // The whole step is halved if it starts or ends outside, even when it crosses the end. With an
    // upper end of 0, a step of 10 from 0 gives 5, and a step of -10 from 5 gives 0.
    const bool outside = b < min || b > max || a < min || a > max;
    return outside ? a + (b - a) * kOverscrollResistance : b;
  };
  return {axis(from.x, to.x, lo.x, hi.x), axis(from.y, to.y, lo.y, hi.y)};
}

void ScrollView::finish(Touch* touch, bool lifted) {
  RefPtr<ScrollView> keep(this);
  // The touch is forgotten before the hook and the events run, so code called from them finds the
  // view idle.
  followedId_ = -1;
  const bool wasScroll = scrolling_;
  scrolling_ = false;
  gestureEnded(touch, lifted && !wasScroll);
  if (!container_) return;
  // This also catches a touch that never became a scroll but stopped a spring. When a spring
  // starts, ScrollingEnded waits for tick() to finish it.
  if (clamped(contentOffset()) != contentOffset()) {
    startSpringBack();
  } else if (wasScroll) {
    fireScrollEvent(EventType::ScrollingEnded);
  }
}

void ScrollView::startSpringBack() {
  springFrom_ = contentOffset();
  springTo_ = clamped(springFrom_);
  springTime_ = 0;
  springing_ = true;
  keepTicking();
}

void ScrollView::showScrollBar() {
  barTime_ = kBarSeconds;
  keepTicking();
}

void ScrollView::keepTicking() {
  // The view has one tick under one key, shared by spring and scroll bar.
  if (ticking_) return;
  ticking_ = true;
  schedule(kTickKey, 0, [this](float dt) { tick(dt); });
}

void ScrollView::tick(float dt) {
  RefPtr<ScrollView> keep(this);
  barTime_ = std::max(0.0f, barTime_ - dt);
  if (springing_) {
    springTime_ += dt;
    const float p = std::min(1.0f, springTime_ / kSpringSeconds);
    // Fast at first, then slowing: halfway through the time, 1 - 0.125 = 0.875 of the way is done.
    const float eased = 1 - (1 - p) * (1 - p) * (1 - p);
    moveContainerTo(springFrom_ + (springTo_ - springFrom_) * eased);
    // Refilled while springing, so the bar starts to fade only once the container rests.
    barTime_ = kBarSeconds;
    fireScrollEvent(EventType::Scrolling);
    // The listener just called may have stopped the spring, for example through
    // setContentOffset(), and then no end is reported.
    if (p >= 1 && springing_) {
      springing_ = false;
      fireScrollEvent(EventType::ScrollingEnded);
    }
  }
  if (!springing_ && barTime_ <= 0) {
    // Cleared so that keepTicking() can schedule the tick again.
    ticking_ = false;
    unschedule(kTickKey);
  }
}

void ScrollView::beforeChildren(Renderer& renderer, const AffineTransform& toWindow) {
  prepareContainer();
  // afterChildren() is given no transform, so the scroll bar relies on this one.
  drawTransform_ = toWindow;
  if (clipping_) renderer.pushClip(toWindow.applyToRect({0, 0, viewSize().width, viewSize().height}));
}

void ScrollView::draw(Renderer&, const AffineTransform&, uint8_t opacity) {
  drawOpacity_ = opacity;
}

void ScrollView::afterChildren(Renderer& renderer) {
  // Drawn before the clip is popped, so the bar too is cut at the view's edges.
  if (barTime_ > 0) drawScrollBar(renderer);
  if (clipping_) renderer.popClip();
}

void ScrollView::drawScrollBar(Renderer& renderer) {
  if (!container_) return;
  const Size view = viewSize();
  const Rect box = container_->boundingBox();
  // Full strength for the first half of the time, then fading evenly: with 0.15 seconds left it is
  // 0.5, an alpha of 70 at full opacity.
  const float fade = std::min(1.0f, barTime_ / (kBarSeconds / 2));
  Quad bar;
  bar.toWindow = drawTransform_;
  bar.color = {40, 40, 40, static_cast<uint8_t>(140 * fade * drawOpacity_ / 255)};
  // One bar along each axis the content is longer than the view in.
  if (scrollsY(direction_) && box.size.height > view.height) {
    const float track = view.height - 2 * scrollBarInset_.y;
    const float length = std::max(kBarThickness * 2, track * view.height / box.size.height);
    // With a view of 300, content of 1000 and no inset, the bar is 90 long; an offset of -350
    // gives 0.5 and puts it at 105. Past an end the clamp holds it at the end of its track.
    const float progress = std::clamp(-box.origin.y / (box.size.height - view.height), 0.0f, 1.0f);
    bar.dest = {view.width - scrollBarInset_.x - kBarThickness, scrollBarInset_.y + (track - length) * progress,
                kBarThickness, length};
    renderer.drawQuad(bar);
  }
  if (scrollsX(direction_) && box.size.width > view.width) {
    const float track = view.width - 2 * scrollBarInset_.x;
    const float length = std::max(kBarThickness * 2, track * view.width / box.size.width);
    const float progress = std::clamp(-box.origin.x / (box.size.width - view.width), 0.0f, 1.0f);
    bar.dest = {scrollBarInset_.x + (track - length) * progress, scrollBarInset_.y, length, kBarThickness};
    renderer.drawQuad(bar);
  }
}

}  // namespace engine::ui
