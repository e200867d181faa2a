/*
 * Maintains the scene graph: child ownership, transforms, entering and leaving the running scene,
 * and the recursive visit that draws a subtree. Ticks and actions are not stored in the node; the
 * calls go to the current SceneRuntime and have no effect when there is none. Adding a child or
 * changing its z order only marks the parent's list dirty, and sorting waits until the drawing
 * order is next asked for.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {
// Shared by all nodes and raised on each insertion, so it settles the order of siblings with equal
// z order.
uint64_t nextArrival = 0;
const char* const kUpdateKey = "update";
}  // namespace

Node::Node() = default;

RefPtr<Node> Node::create() {
  return RefPtr<Node>(new Node());
}

Node::~Node() {
  if (SceneRuntime* rt = SceneRuntime::current()) {
    rt->scheduler.unscheduleAll(this);
    rt->actions.forgetTarget(this);
  }
  // Children can outlive this node through references held elsewhere, so their back pointers must
  // not be left dangling.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Node::addChild(Node* child) {
  addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
  addChild(child, zOrder, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int zOrder, int tag) {
  // A child that already has a parent is ignored rather than moved; it has to be removed from the
  // old parent first.
  if (!child || child->parent_ || child == this) return;
  child->zOrder_ = zOrder;
  child->tag_ = tag;
  child->arrival_ = ++nextArrival;
  child->parent_ = this;
  children_.emplace_back(child);
  childrenDirty_ = true;
  // Comes last, so that the child's onEnter() already finds its parent, tag and z order in place.
  if (running_) child->onEnter();
}

void Node::removeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const RefPtr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return;
  RefPtr<Node> keep = *it;  // lives until this function returns, even if the caller drops it
  // onExit() runs while the child is still linked to its parent. cleanup() then drops the ticks
  // and actions of the whole subtree, so adding the node again later does not resume them.
  if (keep->running_) keep->onExit();
  keep->cleanup();
  keep->parent_ = nullptr;
  // Looked up afresh, because onExit() may add or remove siblings, which would invalidate the
  // iterator found above.
  children_.erase(std::find(children_.begin(), children_.end(), keep));
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  for (auto& c : children_) c->cleanup();
}

void Node::removeAllChildren() {
  while (!children_.empty()) removeChild(children_.back().get());
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::sortIfNeeded() {
  if (!childrenDirty_) return;
  // For example, children with (z, arrival) of (0, 5), (-1, 7) and (0, 2) end up as (-1, 7), (0,
  // 2), (0, 5).
  std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& l, const RefPtr<Node>& r) {
    return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
  });
  childrenDirty_ = false;
}

std::vector<Node*> Node::sortedChildren() {
  sortIfNeeded();
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

void Node::setPosition(Vec2 p) {
  position_ = p;
}
void Node::setAnchorPoint(Vec2 a) {
  anchor_ = a;
}
void Node::setContentSize(Size s) {
  contentSize_ = s;
}
void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
}
void Node::setRotation(float degrees) {
  rotation_ = degrees;
}

void Node::setLocalZOrder(int z) {
  if (z == zOrder_) return;
  zOrder_ = z;
  if (parent_) parent_->childrenDirty_ = true;
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

AffineTransform Node::nodeToParentTransform() const {
  // Translate the anchor to the origin, scale, rotate (clockwise), then move to the position.
  float cs = 1, sn = 0;
  if (rotation_ != 0) {
    // Negated because a positive angle in the y-up matrix would turn counter-clockwise. At 90
    // degrees and unit scale, cs is about 0 and sn is -1, so the direction (1, 0) becomes (0, -1),
    // pointing down.
    const double rad = -static_cast<double>(rotation_) * std::numbers::pi / 180.0;
    cs = static_cast<float>(std::cos(rad));
    sn = static_cast<float>(std::sin(rad));
  }
  const float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
  AffineTransform t;
  t.a = cs * scaleX_;
  t.b = sn * scaleX_;
  t.c = -sn * scaleY_;
  t.d = cs * scaleY_;
  // Solved so that the anchor point lands on position_. A 100 by 50 node with anchor (0.5, 0.5),
  // no rotation and unit scale at (200, 100) has ax = 50 and ay = 25, which gives tx = 150 and ty
  // = 75.
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  return t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Each ancestor is multiplied on the left, so a point goes through the nearest parent first and
  // the root last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

AffineTransform Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
  return nodeToWorldTransform().apply(local);
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::subtreeBounds() const {
  Rect box = boundingBox();
  if (children_.empty()) return box;
  const AffineTransform toParent = nodeToParentTransform();
  // A child reports its bounds in this node's space, so a single toParent step makes them
  // comparable with box. A hidden child leaves out its whole subtree.
  for (const RefPtr<Node>& child : children_)
    if (child->isVisible()) box = box.united(toParent.applyToRect(child->subtreeBounds()));
  return box;
}

void Node::onEnter() {
  running_ = true;
  // Children may be added or removed by their own onEnter.
  for (Node* c : sortedChildren()) {
    RefPtr<Node> keep(c);
    // An earlier sibling's onEnter() may have detached this child, or detached and re-added it, in
    // which case addChild() has already entered it because running_ is set.
    if (c->parent_ == this && !c->running_) c->onEnter();
  }
}

void Node::onExit() {
  running_ = false;
  for (Node* c : sortedChildren()) {
    RefPtr<Node> keep(c);
    if (c->running_) c->onExit();
  }
}

void Node::update(float) {}

void Node::schedule(float interval) {
  // The shared key means that a second call replaces the interval of the update() tick instead of
  // adding another tick.
  if (SceneRuntime* rt = SceneRuntime::current())
    rt->scheduler.schedule(this, kUpdateKey, interval, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
  unschedule(kUpdateKey);
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
  if (SceneRuntime* rt = SceneRuntime::current()) rt->scheduler.schedule(this, key, interval, std::move(callback));
}

void Node::unschedule(const std::string& key) {
  if (SceneRuntime* rt = SceneRuntime::current()) rt->scheduler.unschedule(this, key);
}

void Node::unscheduleAll() {
  if (SceneRuntime* rt = SceneRuntime::current()) rt->scheduler.unscheduleAll(this);
}

Action* Node::runAction(const RefPtr<Action>& action) {
  // With no runtime the action is never started. The pointer returned is non-owning, so it is good
  // only while the manager or the caller still holds the action.
  if (SceneRuntime* rt = SceneRuntime::current()) rt->actions.add(action, this);
  return action.get();
}

void Node::stopAllActions() {
  if (SceneRuntime* rt = SceneRuntime::current()) rt->actions.removeAllFromTarget(this);
}

void Node::stopAction(Action* action) {
  if (SceneRuntime* rt = SceneRuntime::current()) rt->actions.remove(action);
}

size_t Node::numberOfRunningActions() const {
  SceneRuntime* rt = SceneRuntime::current();
  return rt ? rt->actions.countForTarget(this) : 0;
}

void Node::prepareToShow() {
  for (const RefPtr<Node>& child : children_) child->prepareToShow();
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWindow, uint8_t parentOpacity) {
  if (!visible_) return;
  const AffineTransform toWindow = parentToWindow * nodeToParentTransform();
  // Opacity multiplies down the tree and rounds down: 128 under a parent at 128 gives 16384 / 255
  // = 64.
  const uint8_t alpha = static_cast<uint8_t>(parentOpacity * opacity_ / 255);
  std::vector<Node*> order = sortedChildren();
  // Holds the children until the visit ends, since order has only raw pointers and an overridden
  // draw or visit may drop a child.
  std::vector<RefPtr<Node>> keep(order.begin(), order.end());
  size_t i = 0;
  // Runs before this node's own draw() too, so a clip pushed here also covers what the node itself
  // paints.
  beforeChildren(renderer, toWindow);
  // Negative z orders are painted behind the node, and the second loop carries on from the same
  // index. With z orders -2, -1, 0 and 3, this loop stops at i = 2.
  for (; i < order.size() && order[i]->zOrder_ < 0; ++i)
    if (wantsVisit(*order[i])) order[i]->visit(renderer, toWindow, alpha);
  draw(renderer, toWindow, alpha);
  for (; i < order.size(); ++i)
    if (wantsVisit(*order[i])) order[i]->visit(renderer, toWindow, alpha);
  afterChildren(renderer);
}

void Node::draw(Renderer&, const AffineTransform&, uint8_t) {}

}  // namespace engine
