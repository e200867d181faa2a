#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

class Node;

// Runs the actions of every node. An action steps only while its node is in the running scene
// (hidden nodes included); the node is kept alive for the length of each step, so an action
// that removes its own node finishes that step safely.
class ActionManager {
 public:
  void add(const RefPtr<Action>& action, Node* target);
  void removeAllFromTarget(const Node* target);
  // For a node being destroyed: its actions are dropped without being stopped, since stopping
  // may write to the target (a blink restores visibility, an animation its frame).
  void forgetTarget(const Node* target);
  void remove(const Action* action);
  size_t countForTarget(const Node* target) const;
  void update(float dt);

 private:
  struct Entry {
    RefPtr<Action> action;
    WeakRef<Node> target;
    const Node* raw;
    bool removed;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
