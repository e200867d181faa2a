/*
 * Runs the memory task on top of PickingTaskSence. layoutObjects fills tempList with the objects
 * to remember, timedEvent swaps them for the full set of ten, and answer checks a tapped tag
 * against tempList. That list also sets the goal, as the task is done when as many objects are
 * taken as it holds.
 */
#include "games/play/Game661GameSixSence.h"

#include <algorithm>
#include <cstdlib>

#include "common/SenceFactory.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

int Game661GameSixSence::id = 6;
int Game661GameSixSence::currentGate = 1;

namespace {

// One object to remember is drawn from each range: `count` numbers from `first` on.
struct Range {
  int count;
  int first;
};
// The ranges of a row do not overlap, so no object is shown twice, and together they cover 1 to
// 10. The first row draws from 1-3, 4-6 and 7-10.
const std::vector<Range> stageRanges[] = {
    {{3, 1}, {3, 4}, {4, 7}},
    {{3, 1}, {2, 4}, {2, 6}, {3, 8}},
    {{2, 1}, {2, 3}, {2, 5}, {2, 7}, {2, 9}},
};

const std::vector<Range>& rangesOf(int stage) {
  // Any stage other than 1 or 2 uses the last row, so the index stays inside the table.
  return stageRanges[stage == 1 || stage == 2 ? stage - 1 : 2];
}

}  // namespace

RefPtr<Scene> Game661GameSixSence::createScene(int taskId, int gate) {
  id = taskId;
  currentGate = gate;
  return sceneWithLayer<Game661GameSixSence>();
}

RefPtr<Game661GameSixSence> Game661GameSixSence::create() {
  return createSenceLayer<Game661GameSixSence>();
}

RefPtr<Scene> Game661GameSixSence::newStageScene() {
  return sceneWithLayer<Game661GameSixSence>();
}

const PickingTaskSence::TaskRule& Game661GameSixSence::rule() const {
  static const TaskRule taskRule{0.1f, Walk::StopAtHidden, 50, 10, 3};
  return taskRule;
}

void Game661GameSixSence::layoutObjects() {
  int slot = 1;
  for (const Range& range : rangesOf(currentGate)) {
    // For the range {3, 4}, a draw of 5 gives 5 % 3 + 4 = 6.
    const int n = std::rand() % range.count + range.first;
    addTempObjSprite(objectName(n, ".png"), slot++, n);
  }
}

void Game661GameSixSence::addTempObjSprite(const std::string& file, int slot, int tag) {
  Sprite* sprite = addSprite(file, static_cast<float>(5 + 15 * slot), 35, 1);
  sprite->setTag(tag);
  tempList.push_back(sprite);
}

bool Game661GameSixSence::isObjOccur(int tag) const {
  return std::any_of(tempList.begin(), tempList.end(), [tag](const Sprite* s) { return s->tag() == tag; });
}

// Time to remember is over: the shown objects go and all ten come.
void Game661GameSixSence::timedEvent() {
  // The shown objects are hidden but stay in tempList, since isObjOccur still needs their tags and
  // actionFinishCallback their number.
  for (Sprite* shown : tempList) shown->runAction(Hide::create());
  for (int n = 1; n <= 10; ++n) addObjSprite(objectName(n, ".png"), n, n);
  questionLabel->setString(text("game661_ask6_2"));
  playEffect("game661_ask6_2.mp3", true);
}

void Game661GameSixSence::answer(Sprite* object) {
  pop(object);
  if (isObjOccur(object->tag())) {
    praise();
    takeAway(object);
  } else {
    tryAgain();
  }
}

void Game661GameSixSence::actionFinishCallback() {
  if (++takenCount >= static_cast<int>(tempList.size())) isDone = true;
}
