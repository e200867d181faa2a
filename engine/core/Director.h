#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

class EventLog;
class InputDispatcher;
class MainThreadQueue;
class Renderer;
class SceneRuntime;

// Runs one scene at a time. A replacement takes effect at the start of the next frame, so a
// screen may replace itself from inside its own touch handler, tick or action callback.
class Director {
 public:
  Director(SceneRuntime& runtime, InputDispatcher& input, MainThreadQueue& mainQueue, EventLog& events);
  ~Director();

  void runWithScene(const RefPtr<Scene>& scene);
  // A plain scene replaces at once; a TransitionScene plays first and hands over at its end.
  void replaceScene(const RefPtr<Scene>& scene);
  Scene* runningScene() const;
  // The screen the user is on: the running scene, or the incoming one of a transition.
  Scene* currentScene() const;
  bool isTransitionRunning() const;
  // A replacement asked for that starts with the next frame.
  bool hasPendingScene() const { return pending_ != nullptr; }

  Size windowSize() const;
  void setWindowSize(Size size);
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double animationInterval() const { return animationInterval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool displayStats() const { return displayStats_; }

  // Stopping the animation holds every tick, action, touch and hand-over until it restarts.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // Ends the app after the current frame.
  void end();
  bool hasEnded() const { return ended_; }
  // Called each time a replaced scene has been let go (after its transition, if any).
  void setOnSceneGone(std::function<void()> onSceneGone) { onSceneGone_ = std::move(onSceneGone); }

  // Called once when the app ends (the platform loop uses it to leave).
  void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

  // Input from the platform, in window pixels with a top-left origin; ignored while stopped or
  // while a transition runs.
  void touch(TouchPhase phase, int id, Vec2 viewPoint);
  void key(int keyCode, bool pressed);

  // One frame of dt seconds: hand-overs, scene changes, ticks, actions.
  void frame(float dt);
  // Draws what the window shows.
  void draw(Renderer& renderer);

 private:
  void applyPendingScene();
  void finishTransition();
  void announce(Scene* scene);

  SceneRuntime& runtime_;
  InputDispatcher& input_;
  MainThreadQueue& mainQueue_;
  EventLog& events_;
  RefPtr<Scene> running_;
  RefPtr<Scene> pending_;
  double animationInterval_ = 1.0 / 60;
  bool displayStats_ = false;
  bool animating_ = true;
  bool ended_ = false;
  std::function<void()> onEnd_;
  std::function<void()> onSceneGone_;
};

}  // namespace engine
