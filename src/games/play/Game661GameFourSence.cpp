/*
 * Runs the size-comparing task on top of PickingTaskSence. The static currentTypeId selects both
 * the question and the tag that counts as right. layoutObjects draws the slots first, addObjSprite
 * turns each slot into a size and a tag, and answer then needs to compare tags alone.
 */
#include "games/play/Game661GameFourSence.h"

#include <cstdlib>

#include "common/SenceFactory.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

int Game661GameFourSence::id = 4;
int Game661GameFourSence::currentTypeId = 1;

namespace {

// The tags of the bigger, the middle and the smaller copy.
constexpr int biggerTag = 1;
constexpr int middleTag = 2;
constexpr int smallerTag = 3;

}  // namespace

RefPtr<Scene> Game661GameFourSence::createScene(int taskId, int typeId) {
  id = taskId;
  currentTypeId = typeId;
  return sceneWithLayer<Game661GameFourSence>();
}

RefPtr<Game661GameFourSence> Game661GameFourSence::create() {
  return createSenceLayer<Game661GameFourSence>();
}

// Takes no stage number, so currentTypeId must already be raised when this is called.
RefPtr<Scene> Game661GameFourSence::newStageScene() {
  return sceneWithLayer<Game661GameFourSence>();
}

const PickingTaskSence::TaskRule& Game661GameFourSence::rule() const {
  static const TaskRule taskRule{0.1f, Walk::EveryObject, 0, 10, 2};
  return taskRule;
}

std::string Game661GameFourSence::questionKey() const {
  if (currentTypeId == 1) return "game661_ask4_1";
  if (currentTypeId == 2) return "game661_ask4_2";
  return {};
}

void Game661GameFourSence::layoutObjects() {
  bigSlot = std::rand() % 3 + 1;
  // Draws again until the slots differ; the slot left over gets the middle copy. With bigSlot 2
  // and smallSlot 3, slot 1 holds it.
  do {
    smallSlot = std::rand() % 3 + 1;
  } while (smallSlot == bigSlot);
  const int n = std::rand() % 10 + 1;
  for (int slot = 1; slot <= 3; ++slot) addObjSprite(objectName(n, ".png"), slot, slot);
}

Sprite* Game661GameFourSence::addObjSprite(const std::string& file, int slot, int) {
  const Vec2 at{static_cast<float>(slot) * 25, 35};
  if (slot == bigSlot) return addObject(file, at, 1.4f, biggerTag);
  if (slot == smallSlot) return addObject(file, at, 0.6f, smallerTag);
  return addObject(file, at, 1, middleTag);
}

void Game661GameFourSence::answer(Sprite* object) {
  int wanted = 0;
  if (currentTypeId == 1) wanted = biggerTag;
  if (currentTypeId == 2) wanted = smallerTag;
  // A stage other than 1 or 2 has no right copy, and a tap is then ignored instead of being called
  // wrong.
  if (wanted == 0) return;
  if (object->tag() == wanted) {
    praise();
    isDone = true;
  } else {
    tryAgain();
  }
}
