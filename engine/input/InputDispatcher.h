#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// Delivers touches and keys from the platform to the listeners of the running scene.
class InputDispatcher {
 public:
  void addListener(const RefPtr<EventListener>& listener, Node* node);
  void removeListener(const EventListener* listener);
  void removeListenersOf(const Node* node);

  // `root` is what the window shows; `viewPoint` is in window pixels with the origin at the top left.
  void dispatchTouch(Node* root, TouchPhase phase, int id, Vec2 viewPoint, float windowHeight);
  void dispatchKey(Node* root, int keyCode, bool pressed);
  // Touches in progress end as cancelled (for example when the scene is replaced under a finger).
  void cancelAllTouches(Node* root);

 private:
  struct Binding {
    RefPtr<EventListener> listener;
    WeakRef<Node> node;
    const Node* raw;
  };
  // Live bindings of nodes running under `root`, front-most first.
  std::vector<Binding> ordered(Node* root);
  Touch& track(int id, TouchPhase phase, Vec2 location, Vec2 viewPoint);

  std::vector<Binding> bindings_;
  std::map<int, Touch> touches_;
  float windowHeight_ = 0;
  std::map<int, std::vector<RefPtr<TouchOneByOneListener>>> claims_;
};

}  // namespace engine
