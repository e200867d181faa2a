/*
 * Lays a stage's objects out at random over a 27-slot grid and ends the stage once the last copy
 * of the current object has been tapped away. layoutObjects() counts the copies as it places them;
 * a right tap runs through answer() and takeAway() to actionFinishCallback(), which sets isDone
 * for the tick in PickingTaskSence. The stage number is static, so it carries over to the next
 * screen.
 */
#include "games/play/Game661GameThreeSence.h"

#include <cstdlib>

#include "common/SenceFactory.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

int Game661GameThreeSence::id = 3;
int Game661GameThreeSence::currentObjId = 1;

namespace {

constexpr int slotCount = 27;

}  // namespace

RefPtr<Scene> Game661GameThreeSence::createScene(int taskId, int objId) {
  id = taskId;
  currentObjId = objId;
  return sceneWithLayer<Game661GameThreeSence>();
}

RefPtr<Game661GameThreeSence> Game661GameThreeSence::create() {
  return createSenceLayer<Game661GameThreeSence>();
}

RefPtr<Scene> Game661GameThreeSence::newStageScene() {
  return sceneWithLayer<Game661GameThreeSence>();
}

const PickingTaskSence::TaskRule& Game661GameThreeSence::rule() const {
  static const TaskRule taskRule{0.1f, Walk::StopAtHidden, 18, 5, 10};
  return taskRule;
}

// Nine columns 10 % apart in three rows.
Vec2 Game661GameThreeSence::slotAt(int slot) const {
  if (slot < 1 || slot > slotCount) return {0, 0};
  constexpr float rows[] = {50, 33, 16};
  // Slot 12 gives column 11 % 9 + 1 = 3 and row 11 / 9 = 1, so it lies at {30, 33}.
  return {static_cast<float>((slot - 1) % 9 + 1) * 10, rows[(slot - 1) / 9]};
}

// The last slot makes sure every stage has a copy to find.
void Game661GameThreeSence::layoutObjects() {
  for (int s = 1; s <= slotCount; ++s) {
    int v = std::rand() % 10 + 1;
    if (s == slotCount && targetCount == 0) v = currentObjId;
    addObjSprite(objectName(v, ".png"), s, v);
    if (v == currentObjId) ++targetCount;
  }
}

void Game661GameThreeSence::answer(Sprite* object) {
  if (object->tag() == currentObjId) {
    praise();
    takeAway(object);
  } else {
    pop(object);
    tryAgain();
  }
}

void Game661GameThreeSence::actionFinishCallback() {
  if (++takenCount >= targetCount) isDone = true;
}
