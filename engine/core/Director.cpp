/*
 * Holds one running scene and at most one pending one, and moves between them at frame boundaries.
 * A replacement fills the pending slot, overwriting an earlier request, and frame() empties it
 * after the posted main-thread work and before ticks and actions, so posted work can still change
 * the screen in the same frame. A transition occupies the running slot until finishTransition()
 * puts its incoming scene there.
 */
#include "engine/core/Director.h"

#include "engine/base/EventLog.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/ScreenName.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

Director::Director(SceneRuntime& runtime, InputDispatcher& input, MainThreadQueue& mainQueue, EventLog& events)
    : runtime_(runtime), input_(input), mainQueue_(mainQueue), events_(events) {}

Director::~Director() {
  if (running_ && running_->isRunning()) running_->onExit();
}

void Director::runWithScene(const RefPtr<Scene>& scene) {
  replaceScene(scene);
}

void Director::replaceScene(const RefPtr<Scene>& scene) {
  if (!scene) return;
  pending_ = scene;
  // With nothing running there is no handler to protect, so the first scene enters inside this
  // call.
  if (!running_) applyPendingScene();
}

Scene* Director::runningScene() const {
  return running_.get();
}

Scene* Director::currentScene() const {
  // A pending scene wins, so the new screen is reported as soon as it is asked for.
  Scene* s = pending_ ? pending_.get() : running_.get();
  if (auto* t = dynamic_cast<TransitionScene*>(s)) return t->incoming();
  return s;
}

bool Director::isTransitionRunning() const {
  return dynamic_cast<TransitionScene*>(running_.get()) != nullptr;
}

Size Director::windowSize() const {
  return runtime_.windowSize;
}

void Director::setWindowSize(Size size) {
  runtime_.windowSize = size;
}

void Director::end() {
  if (ended_) return;
  // Set before the callback, so an end() called from inside it returns at once.
  ended_ = true;
  events_.add("end");
  if (onEnd_) onEnd_();
}

void Director::touch(TouchPhase phase, int id, Vec2 viewPoint) {
  // An Ended that arrives while a change is pending is dropped too; applyPendingScene() cancels
  // the touches of the outgoing scene.
  if (!animating_ || ended_ || isTransitionRunning() || pending_) return;
  input_.dispatchTouch(running_.get(), phase, id, viewPoint, runtime_.windowSize.height);
}

void Director::key(int keyCode, bool pressed) {
  if (!animating_ || ended_ || isTransitionRunning() || pending_) return;
  input_.dispatchKey(running_.get(), keyCode, pressed);
}

void Director::announce(Scene* scene) {
  events_.add("scene " + screenName(scene));
}

void Director::finishTransition() {
  auto* t = dynamic_cast<TransitionScene*>(running_.get());
  if (!t) return;
  {
    // Both references must exist before onExit(). The block then drops them before onSceneGone_
    // runs, so they no longer hold anything the callback wants to free.
    RefPtr<Scene> incoming(t->incoming());
    RefPtr<Scene> keep = running_;  // the transition is released after it has let go of both scenes
    t->onExit();
    running_ = incoming;
  }
  if (onSceneGone_) onSceneGone_();
}

void Director::applyPendingScene() {
  // Emptying the slot first lets a scene ask for another replacement from onEnter() or onExit();
  // that one waits for the next frame.
  RefPtr<Scene> next = std::move(pending_);
  pending_ = nullptr;
  // A transition asked for during another one starts from the screen the first was bringing in.
  finishTransition();
  input_.cancelAllTouches(running_.get());
  if (auto* t = dynamic_cast<TransitionScene*>(next.get())) {
    t->begin(running_);
    running_ = next;
    announce(t->incoming());
    t->onEnter();
    return;
  }
  // Keeps the outgoing scene alive through its onExit() once running_ has moved on; it is let go
  // before the new scene enters.
  RefPtr<Scene> old = running_;
  running_ = next;
  if (old && old->isRunning()) old->onExit();
  const bool replaced = old != nullptr;
  old = nullptr;
  announce(running_.get());
  running_->onEnter();
  if (replaced && onSceneGone_) onSceneGone_();
}

void Director::frame(float dt) {
  if (ended_ || !animating_) return;
  mainQueue_.runPending();
  // The posted work may have ended the app or stopped the animation.
  if (ended_ || !animating_) return;
  if (pending_) applyPendingScene();
  if (auto* t = dynamic_cast<TransitionScene*>(running_.get())) {
    t->advance(dt);
    if (t->finished()) finishTransition();
  }
  runtime_.scheduler.update(dt);
  runtime_.actions.update(dt);
}

void Director::draw(Renderer& renderer) {
  if (running_) running_->visit(renderer, AffineTransform::identity(), 255);
}

}  // namespace engine
