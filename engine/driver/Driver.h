#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Engine;
class Node;

// Drives a headless engine the way a person would: time passes in frames, fingers touch at
// percentages of the window (origin bottom-left), the back key is pressed. Tests call it directly;
// ScriptRunner calls it for each line of a driver script.
class Driver {
 public:
  explicit Driver(Engine& engine);

  // Runs frames for `seconds` of virtual time. What falls between two frames is carried over to
  // the next advance, so many short advances add up to the time they name.
  void advance(double seconds);
  void frame();
  // Advances until the screen class is `name` and no transition runs or waits to start; false after
  // `limit` seconds.
  bool waitScene(const std::string& name, double limit = 10);
  std::string sceneName() const;

  void press(Vec2 percent);
  void move(Vec2 percent);
  void release(Vec2 percent);
  // Down, one frame, up.
  void tap(Vec2 percent);
  // Down, one move a frame for `seconds`, up.
  void drag(Vec2 from, Vec2 to, double seconds = 0.3);
  void keyBack();
  // Text for the focused edit box; false when none has the focus.
  bool type(const std::string& text);
  bool erase(int count);

  void background();
  void foreground();

  // Nodes of the running scene, in drawing order, that `match` accepts.
  std::vector<Node*> findAll(const std::function<bool(Node*)>& match) const;
  // The first visible node that shows the picture `name` ("picture=NAME" in the tree), or null.
  Node* findPicture(const std::string& name) const;
  // Where the middle of a node's box lies, in percent of the window.
  Vec2 percentOf(const Node* node) const;
  void tapNode(const Node* node) { tap(percentOf(node)); }

  // The running scene's nodes, one a line (see TreeListing.h).
  std::string tree(bool detail = false) const;
  std::vector<std::string> takeEvents();

  // Where a percentage of the window lies in window pixels, y down (as the platform reports it).
  Vec2 toView(Vec2 percent) const;

  // Stops a long advance, wait or drag at its next frame, and every later one; safe to call
  // from a signal handler.
  void interrupt() { interrupted_.store(true); }
  bool interrupted() const { return interrupted_.load(); }

 private:
  // Whether frames may still run: the app has not ended and nobody interrupted.
  bool running() const;

  Engine& engine_;
  Vec2 last_;
  // Virtual time asked for but not yet run as a frame (less than half a frame either way).
  double owed_ = 0;
  std::atomic<bool> interrupted_{false};
  static_assert(std::atomic<bool>::is_always_lock_free);
};

}  // namespace engine
