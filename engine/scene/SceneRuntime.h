#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// The per-engine state that nodes reach without being handed it: their scheduler and action
// manager. The Engine installs its own for its lifetime; a test that makes an Engine gets a fresh one.
class SceneRuntime {
 public:
  SceneRuntime();
  ~SceneRuntime();
  SceneRuntime(const SceneRuntime&) = delete;
  SceneRuntime& operator=(const SceneRuntime&) = delete;

  // The installed runtime, or null when no engine exists (nodes then keep no ticks or actions).
  static SceneRuntime* current();

  Scheduler scheduler;
  ActionManager actions;
  // The window in pixels: the coordinate space of every scene.
  Size windowSize{800, 480};

 private:
  SceneRuntime* previous_;
};

}  // namespace engine
