/*
 * Runs the task of clearing all objects on top of PickingTaskSence. A tap starts an animation that
 * ends by hiding the object, and update watches that visibility instead of keeping a count. Sound
 * is optional throughout: with it off, the objects still vanish and the task still ends.
 */
#include "games/play/Game661GameOneSence.h"

#include <algorithm>
#include <cstdlib>

#include "common/GameUtil.h"
#include "common/SenceFactory.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

int Game661GameOneSence::id = 1;

RefPtr<Scene> Game661GameOneSence::createScene(int taskId) {
  id = taskId;
  return sceneWithLayer<Game661GameOneSence>();
}

RefPtr<Game661GameOneSence> Game661GameOneSence::create() {
  return createSenceLayer<Game661GameOneSence>();
}

const PickingTaskSence::TaskRule& Game661GameOneSence::rule() const {
  static const TaskRule taskRule{1.0f, Walk::FirstHit, 0, 0, 1};
  return taskRule;
}

void Game661GameOneSence::layoutObjects() {
  for (int n = 1; n <= 10; ++n) addObjSprite(objectName(n, ".png"), n, n);
}

void Game661GameOneSence::answer(Sprite* object) {
  // Hide comes last, 1 s after the tap, and is what update waits for; without it the task would
  // never end.
  object->runAction(Sequence::create({RotateBy::create(0.5f, 360), ScaleTo::create(0.5f, 0.1f), Hide::create()}));
  if (!GameUtil::isSoundOpen) return;
  current().audio().stopAllEffects();
  speakObject(object->tag());
}

// The goal is checked on the tick, not on the tap: an object counts as gone once its spin ends.
void Game661GameOneSence::update(float) {
  // Later ticks still find every object hidden, so this keeps the praise and finish from running
  // twice.
  if (isDone) return;
  if (std::any_of(objList.begin(), objList.end(), [](const Sprite* s) { return s->isVisible(); })) return;
  isDone = true;
  if (GameUtil::isSoundOpen) playEffect(formatName("game661_right", std::rand() % 8 + 1, ".mp3"), false);
  finish();
}
