/*
 * Shows the ten objects in random order and ends the stage on a tap on the one whose tag equals
 * currentObjId. answer() only sets isDone. The tick in PickingTaskSence then waits out the delay,
 * raises the static stage and asks newStageScene() for a screen that reads it.
 */
#include "games/play/Game661GameTwoSence.h"

#include <cstdlib>
#include <utility>

#include "common/SenceFactory.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

int Game661GameTwoSence::id = 2;
int Game661GameTwoSence::currentObjId = 1;

RefPtr<Scene> Game661GameTwoSence::createScene(int taskId, int objId) {
  id = taskId;
  currentObjId = objId;
  return sceneWithLayer<Game661GameTwoSence>();
}

RefPtr<Game661GameTwoSence> Game661GameTwoSence::create() {
  return createSenceLayer<Game661GameTwoSence>();
}

RefPtr<Scene> Game661GameTwoSence::newStageScene() {
  return sceneWithLayer<Game661GameTwoSence>();
}

const PickingTaskSence::TaskRule& Game661GameTwoSence::rule() const {
  static const TaskRule taskRule{0.1f, Walk::EveryObject, 14, 15, 10};
  return taskRule;
}

void Game661GameTwoSence::layoutObjects() {
  int order[10];
  for (int i = 0; i < 10; ++i) order[i] = i + 1;
  // Swapping keeps each number from 1 to 10 in the array exactly once, so in any stage from 1 to
  // 10 just one object is the right one.
  for (int i = 0; i < 10; ++i) std::swap(order[i], order[std::rand() % 10]);
  for (int i = 0; i < 10; ++i) addObjSprite(objectName(order[i], ".png"), i + 1, order[i]);
}

void Game661GameTwoSence::answer(Sprite* object) {
  pop(object);
  if (object->tag() == currentObjId) {
    praise();
    isDone = true;
  } else {
    tryAgain();
  }
}
