/*
 * Holds the running actions of all nodes in one list and steps them once per update. Removing an
 * action, or forgetting a node, only marks entries; update() erases the marked ones after its
 * loop, so indices stay good while a step adds or removes actions.
 */
#include "engine/scene/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void ActionManager::add(const RefPtr<Action>& action, Node* target) {
  if (!action || !target) return;
  entries_.push_back({action, WeakRef<Node>(target), target, false});
  action->startWithTarget(target);
}

void ActionManager::removeAllFromTarget(const Node* target) {
  for (Entry& e : entries_)
    if (e.raw == target && !e.removed) {
      e.removed = true;
      e.action->stop();
    }
}

void ActionManager::forgetTarget(const Node* target) {
  for (Entry& e : entries_)
    if (e.raw == target) e.removed = true;
}

void ActionManager::remove(const Action* action) {
  for (Entry& e : entries_)
    if (e.action.get() == action && !e.removed) {
      e.removed = true;
      e.action->stop();
    }
}

size_t ActionManager::countForTarget(const Node* target) const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.raw == target && !e.removed; }));
}

void ActionManager::update(float dt) {
  const size_t count = entries_.size();
  // Goes by index up to a count taken beforehand: a step may call add(), which can reallocate the
  // vector, and entries added that way first step in the next update.
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].removed) continue;
    Node* node = entries_[i].target.get();
    if (!node) {
      entries_[i].removed = true;
      continue;
    }
    if (!node->isRunning()) continue;
    RefPtr<Node> keepNode(node);
    RefPtr<Action> action = entries_[i].action;
    action->step(dt);
    // A step may have removed its own action, which stopped it already; the check keeps stop()
    // from running twice.
    if (!entries_[i].removed && action->isDone()) {
      entries_[i].removed = true;
      action->stop();
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace engine
