/*
 * Routes touches and keys to listeners bound to nodes, ranked by how the scene is drawn. Each
 * dispatch builds a fresh list of eligible bindings from the tree. For a touch, the one-by-one
 * listeners that claim it at its start are remembered under its id and get its later phases;
 * all-at-once listeners follow unless the touch was swallowed. Handlers may change the scene or
 * the listeners while they run, so dispatch works on copies and tests again that a node still
 * exists.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Numbers every running node in drawing order; a higher number is drawn later, so is in front.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
  // Stops at the whole subtree: nodes below get no number either, and ordered() leaves out
  // listeners whose node has none.
  if (!node->isRunning()) return;
  std::vector<Node*> children = node->sortedChildren();
  size_t i = 0;
  // Children with a negative z are drawn behind their parent, so they are numbered before it. With
  // children at z -1 and 0, the first gets 0, the parent 1 and the second 2.
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i) numberInDrawOrder(children[i], order, next);
  order[node] = next++;
  for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

}  // namespace

void InputDispatcher::addListener(const RefPtr<EventListener>& listener, Node* node) {
  if (listener && node) bindings_.push_back({listener, WeakRef<Node>(node), node});
}

void InputDispatcher::removeListener(const EventListener* listener) {
  std::erase_if(bindings_, [&](const Binding& b) { return b.listener.get() == listener; });
}

void InputDispatcher::removeListenersOf(const Node* node) {
  // Compares addresses only, so the node itself is not touched.
  std::erase_if(bindings_, [&](const Binding& b) { return b.raw == node; });
}

std::vector<InputDispatcher::Binding> InputDispatcher::ordered(Node* root) {
  // Must come before `raw` is used as a key: a new node could have been given the address of one
  // that is gone.
  std::erase_if(bindings_, [](const Binding& b) { return !b.node; });
  std::vector<Binding> live;
  if (!root) return live;
  std::unordered_map<const Node*, int> order;
  int next = 0;
  numberInDrawOrder(root, order, next);
  for (const Binding& b : bindings_)
    if (order.count(b.raw) && b.listener->isEnabled()) live.push_back(b);
  // Front-most first; among listeners of one node, the later added first.
  std::stable_sort(live.begin(), live.end(),
                   [&](const Binding& l, const Binding& r) { return order[l.raw] > order[r.raw]; });
  std::vector<Binding> result;
  // Reverses each run of bindings that share a node. If A1 and A2 were added in that order to the
  // front node and B1 to one behind it, the sort gives A1, A2, B1 and this loop A2, A1, B1.
  for (auto it = live.begin(); it != live.end();) {
    auto end = std::find_if(it, live.end(), [&](const Binding& b) { return b.raw != it->raw; });
    result.insert(result.end(), std::make_reverse_iterator(end), std::make_reverse_iterator(it));
    it = end;
  }
  return result;
}

Touch& InputDispatcher::track(int id, TouchPhase phase, Vec2 location, Vec2 viewPoint) {
  Touch& t = touches_[id];
  t.id = id;
  // A new touch starts with no movement, as its previous and current locations are equal. Later
  // phases take the last stored location as the previous one.
  if (phase == TouchPhase::Began) {
    t.startLocation = location;
    t.previousLocation = location;
  } else {
    t.previousLocation = t.location;
  }
  t.location = location;
  t.locationInView = viewPoint;
  return t;
}

void InputDispatcher::dispatchTouch(Node* root, TouchPhase phase, int id, Vec2 viewPoint, float windowHeight) {
  // Later phases of an id that is not in progress are dropped, such as a move that arrives after
  // the touch was cancelled.
  if (phase != TouchPhase::Began && !touches_.count(id)) return;
  windowHeight_ = windowHeight;
  // Flips y to point up: in a window 600 high, a view y of 100 becomes 500. The copy matters,
  // since the stored record may be erased below while handlers still use this one; their pointer
  // is good only during the call.
  Touch touch = track(id, phase, {viewPoint.x, windowHeight - viewPoint.y}, viewPoint);
  const bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  if (last) {
    touches_.erase(id);
  }
  std::vector<Binding> live = ordered(root);

  // One-by-one listeners first, in priority order; then every all-at-once listener that was not
  // cut off by a swallowed touch.
  bool swallowed = false;
  if (phase == TouchPhase::Began) {
    std::vector<RefPtr<TouchOneByOneListener>> claimed;
    for (const Binding& b : live) {
      auto* one = dynamic_cast<TouchOneByOneListener*>(b.listener.get());
      // An earlier handler in this loop may have destroyed the node.
      if (!one || !b.node) continue;
      if (one->onTouchBegan && one->onTouchBegan(&touch)) {
        claimed.emplace_back(one);
        if (one->swallowTouches) {
          swallowed = true;
          break;
        }
      }
    }
    claims_[id] = std::move(claimed);
  } else {
    // A copy, because handlers may start dispatches that change claims_, and it keeps the
    // listeners alive meanwhile.
    std::vector<RefPtr<TouchOneByOneListener>> claimed = claims_[id];
    if (last) claims_.erase(id);
    for (const auto& one : claimed) {
      const bool stillBound = std::any_of(live.begin(), live.end(),
                                          [&](const Binding& b) { return b.listener.get() == one.get() && b.node; });
      // A claimer that was disabled, or whose node left the running scene, misses this phase and
      // does not swallow it either.
      if (!stillBound) continue;
      auto& handler = phase == TouchPhase::Moved   ? one->onTouchMoved
                      : phase == TouchPhase::Ended ? one->onTouchEnded
                                                   : one->onTouchCancelled;
      if (handler) handler(&touch);
      if (one->swallowTouches) swallowed = true;
    }
  }
  // Holds for all-at-once listeners at any depth, even those in front of the swallowing one.
  if (swallowed) return;
  std::vector<Touch*> all{&touch};
  for (const Binding& b : live) {
    auto* many = dynamic_cast<TouchAllAtOnceListener*>(b.listener.get());
    if (!many || !b.node) continue;
    auto& handler = phase == TouchPhase::Began   ? many->onTouchesBegan
                    : phase == TouchPhase::Moved ? many->onTouchesMoved
                    : phase == TouchPhase::Ended ? many->onTouchesEnded
                                                 : many->onTouchesCancelled;
    if (handler) handler(all);
  }
}

void InputDispatcher::dispatchKey(Node* root, int keyCode, bool pressed) {
  // Keys can't be claimed: each enabled keyboard listener in the running scene hears them.
  for (const Binding& b : ordered(root)) {
    auto* keys = dynamic_cast<KeyboardListener*>(b.listener.get());
    if (!keys || !b.node) continue;
    auto& handler = pressed ? keys->onKeyPressed : keys->onKeyReleased;
    if (handler) handler(keyCode);
  }
}

void InputDispatcher::cancelAllTouches(Node* root) {
  // The ids are collected first because dispatchTouch erases from touches_. Passing the last view
  // point and window height repeats the touch's last location.
  std::vector<int> ids;
  for (auto& [id, t] : touches_) ids.push_back(id);
  for (int id : ids) dispatchTouch(root, TouchPhase::Cancelled, id, touches_[id].locationInView, windowHeight_);
}

}  // namespace engine
