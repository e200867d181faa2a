#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// A listener is bound to a node: it hears events while that node is in the running scene, in the
// order the scene graph draws (front-most node first), and goes away with its node.
class EventListener : public Ref {
 public:
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }

 private:
  bool enabled_ = true;
};

// One touch at a time: a listener whose began returns true claims the touch, and gets its moved,
// ended and cancelled phases. With swallowing on, a claimed touch reaches no listener behind it.
class TouchOneByOneListener : public EventListener {
 public:
  static RefPtr<TouchOneByOneListener> create() { return RefPtr<TouchOneByOneListener>(new TouchOneByOneListener()); }
  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;
  bool swallowTouches = false;
};

// Every touch, each phase with all touches of that phase; each touch carries its previous location.
class TouchAllAtOnceListener : public EventListener {
 public:
  static RefPtr<TouchAllAtOnceListener> create() {
    return RefPtr<TouchAllAtOnceListener>(new TouchAllAtOnceListener());
  }
  using Handler = std::function<void(const std::vector<Touch*>&)>;
  Handler onTouchesBegan;
  Handler onTouchesMoved;
  Handler onTouchesEnded;
  Handler onTouchesCancelled;
};

class KeyboardListener : public EventListener {
 public:
  static RefPtr<KeyboardListener> create() { return RefPtr<KeyboardListener>(new KeyboardListener()); }
  std::function<void(int keyCode)> onKeyPressed;
  std::function<void(int keyCode)> onKeyReleased;
};

}  // namespace engine
