/*
 * Turns a person's actions into director input and engine frames. Time moves only through frame(),
 * which steps by the director's animation interval; advance(), waitScene(), tap() and drag() are
 * built on it. Positions come in as percentages and pass through toView() to the director, which
 * may ignore them, while queries read the running scene's nodes directly.
 */
#include "engine/driver/Driver.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/ScreenName.h"
#include "engine/driver/TreeListing.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr int kFinger = 0;
}

Driver::Driver(Engine& engine) : engine_(engine) {}

void Driver::frame() {
  engine_.frame(static_cast<float>(engine_.director().animationInterval()));
}

bool Driver::running() const {
  // A stopped animation does not count as ended, so frames go on stepping the clock and the audio.
  return !engine_.director().hasEnded() && !interrupted();
}

void Driver::advance(double seconds) {
  const double step = engine_.director().animationInterval();
  const double wanted = seconds + owed_;
  // Rounds to the nearest frame and keeps the rest, which may be negative. At 1/60 s, three
  // advances of 0.02 s come to 1.2, 1.4 and 1.6 frames, so they run 1, 1 and 2. Frames skipped by
  // an interruption are not owed.
  const long frames = std::lround(wanted / step);
  owed_ = wanted - static_cast<double>(frames) * step;
  for (long i = 0; i < frames && running(); ++i) frame();
}

std::string Driver::sceneName() const {
  return screenName(engine_.director().currentScene());
}

bool Driver::waitScene(const std::string& name, double limit) {
  const double step = engine_.director().animationInterval();
  // The check comes before the frame, so a limit of zero still tests the present screen once.
  for (double waited = 0;; waited += step) {
    const Director& d = engine_.director();
    // A page turn that rebuilds the same class is pending for a frame before its transition runs.
    const bool settled = !d.hasPendingScene() && !d.isTransitionRunning();
    if (settled && screenName(d.runningScene()) == name) return true;
    if (waited >= limit || !running()) return false;
    frame();
  }
}

Vec2 Driver::toView(Vec2 percent) const {
  const Size w = engine_.director().windowSize();
  // Percentages count y upward and the view counts it downward: in an 800 by 480 window, (25, 75)
  // becomes (200, 120).
  return {w.width * percent.x / 100, w.height - w.height * percent.y / 100};
}

void Driver::press(Vec2 percent) {
  last_ = percent;
  engine_.director().touch(TouchPhase::Began, kFinger, toView(percent));
}

void Driver::move(Vec2 percent) {
  last_ = percent;
  engine_.director().touch(TouchPhase::Moved, kFinger, toView(percent));
}

void Driver::release(Vec2 percent) {
  last_ = percent;
  engine_.director().touch(TouchPhase::Ended, kFinger, toView(percent));
}

void Driver::tap(Vec2 percent) {
  press(percent);
  // If this frame leaves a transition running, the director ignores the release that follows.
  frame();
  release(percent);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
  press(from);
  const double step = engine_.director().animationInterval();
  // At least one move is sent, even for zero seconds; the default 0.3 s at 1/60 s gives 18. The
  // last has t = 1 and so lands on the end point.
  const long steps = std::max(1L, std::lround(seconds / step));
  for (long i = 1; i <= steps && running(); ++i) {
    frame();
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  // Sent even when the loop was cut short, so the finger does not stay down.
  release(to);
}

void Driver::keyBack() {
  // No frame runs in between, so if the press asks for a new scene, the director drops the key-up.
  engine_.director().key(keys::Back, true);
  engine_.director().key(keys::Back, false);
}

bool Driver::type(const std::string& text) {
  TextInputTarget* target = engine_.textInput().focused();
  if (!target) return false;
  target->insertText(text);
  return true;
}

bool Driver::erase(int count) {
  TextInputTarget* target = engine_.textInput().focused();
  if (!target) return false;
  // The result tells only whether a box had the focus, not whether anything was deleted.
  for (int i = 0; i < count; ++i) target->deleteBackward();
  return true;
}

void Driver::background() {
  if (Application* app = Application::current()) app->applicationDidEnterBackground();
}

void Driver::foreground() {
  if (Application* app = Application::current()) app->applicationWillEnterForeground();
}

namespace {
void collect(Node* node, const std::function<bool(Node*)>& match, std::vector<Node*>& out) {
  // A node comes before its children, and those of a rejected node are still searched.
  if (match(node)) out.push_back(node);
  for (Node* child : node->sortedChildren()) collect(child, match, out);
}
}  // namespace

std::vector<Node*> Driver::findAll(const std::function<bool(Node*)>& match) const {
  std::vector<Node*> out;
  // During a transition the root is the transition itself, although sceneName() already gives the
  // incoming screen.
  if (Node* root = engine_.director().runningScene()) collect(root, match, out);
  return out;
}

Node* Driver::findPicture(const std::string& name) const {
  const std::string wanted = "picture=" + name;
  std::vector<Node*> found = findAll([&](Node* n) { return n->isVisibleInTree() && n->describe() == wanted; });
  return found.empty() ? nullptr : found.front();
}

Vec2 Driver::percentOf(const Node* node) const {
  const Size size = node->contentSize();
  // World y counts upward like the percentages, so nothing is flipped here. A node outside the
  // window gives values below 0 or above 100.
  const Rect box = node->nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
  const Size w = engine_.director().windowSize();
  return {box.midX() / w.width * 100, box.midY() / w.height * 100};
}

std::string Driver::tree(bool detail) const {
  return listTree(engine_.director().runningScene(), detail);
}

std::vector<std::string> Driver::takeEvents() {
  return engine_.events().takeNew();
}

}  // namespace engine
