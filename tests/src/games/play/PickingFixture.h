#pragma once

#include <algorithm>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "games/play/PickingTaskSence.h"
#include "tests/src/games/play/PlayFixture.h"

namespace play_test {

// Picking tasks whose ticks the test gives by hand, one at a time; frames still run the actions.
class PickingFixture : public PlayFixture {
 protected:
  template <class T>
  T* openTask(const engine::RefPtr<engine::Scene>& scene) {
    T* task = show<T>(scene);
    if (task) task->unscheduleUpdate();
    newEvents();
    return task;
  }

  static void tapObject(PickingTaskSence* task, const engine::Sprite* object) {
    engine::Touch touch = touchAt(object->position());
    task->onTouchBegan(&touch);
  }

  // Ticks until the task asks for another screen: how many ticks that took, or 0.
  int ticksUntilLeaving(PickingTaskSence* task, int limit) {
    engine::Scene* here = shownScene();
    for (int i = 1; i <= limit; ++i) {
      task->update(0.1f);
      if (shownScene() != here) return i;
    }
    return 0;
  }

  static std::vector<engine::Sprite*> tagged(const PickingTaskSence* task, int tag) {
    std::vector<engine::Sprite*> found;
    for (engine::Sprite* object : task->objects())
      if (object->tag() == tag) found.push_back(object);
    return found;
  }

  static int visibleCount(const std::vector<engine::Sprite*>& objects) {
    return static_cast<int>(
        std::count_if(objects.begin(), objects.end(), [](const engine::Sprite* s) { return s->isVisible(); }));
  }

  // Lets the actions run (hides, their callbacks, pops) without a tick of the task.
  void settle(double seconds = 0.2) { driver->advance(seconds); }
};

}  // namespace play_test
