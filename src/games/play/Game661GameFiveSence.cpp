/*
 * Runs the pair-finding task on top of PickingTaskSence. layoutObjects deals ten objects whose
 * tags are their object numbers, so two copies share a tag. A tap goes through answer to
 * hiddenSameIdObj, which counts the tag in objList, and actionFinishCallback counts the objects
 * taken until all pairs are gone.
 */
#include "games/play/Game661GameFiveSence.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/SenceFactory.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

int Game661GameFiveSence::id = 5;

namespace {

constexpr int pairCount = 3;

}  // namespace

RefPtr<Scene> Game661GameFiveSence::createScene(int taskId) {
  id = taskId;
  return sceneWithLayer<Game661GameFiveSence>();
}

RefPtr<Game661GameFiveSence> Game661GameFiveSence::create() {
  return createSenceLayer<Game661GameFiveSence>();
}

const PickingTaskSence::TaskRule& Game661GameFiveSence::rule() const {
  static const TaskRule taskRule{0.1f, Walk::StopAtHidden, 0, 10, 1};
  return taskRule;
}

// Objects 1, 2 and 3 give way to a second copy of one of 4-5, one of 6-8 and one of 9-10.
void Game661GameFiveSence::layoutObjects() {
  int entry[11];
  for (int i = 1; i <= 10; ++i) entry[i] = i;
  // The three source ranges do not overlap, so no number can appear three times. Draws of 1, 0 and
  // 0 give 5, 6, 9, 4, 5, 6, 7, 8, 9, 10. The copying must precede the shuffle, while entry[i] is
  // still i.
  entry[1] = entry[4 + std::rand() % 2];
  entry[2] = entry[6 + std::rand() % 3];
  entry[3] = entry[9 + std::rand() % 2];
  for (int i = 1; i <= 10; ++i) std::swap(entry[i], entry[std::rand() % 10 + 1]);
  for (int i = 1; i <= 10; ++i) addObjSprite(objectName(entry[i], ".png"), i, entry[i]);
}

void Game661GameFiveSence::answer(Sprite* object) {
  pop(object);
  hiddenSameIdObj(object->tag());
}

void Game661GameFiveSence::hiddenSameIdObj(int tag) {
  auto same = [tag](const Sprite* s) { return s->tag() == tag; };
  if (std::count_if(objList.begin(), objList.end(), same) < 2) {
    tryAgain();
    return;
  }
  praise();
  for (Sprite* object : objList)
    if (same(object)) takeAway(object);
}

void Game661GameFiveSence::actionFinishCallback() {
  // Counts single objects, not pairs: three pairs make six.
  if (++takenCount >= 2 * pairCount) isDone = true;
}
