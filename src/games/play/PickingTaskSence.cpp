/*
 * Carries a picking task from its question to the next stage or back to the chooser. initSence()
 * puts up the question and has the subclass fill objList through layoutObjects(); onTouchBegan()
 * walks that list and hands hits to answer(). The subclass reports success only by setting isDone,
 * and update() does the rest by counting ticks against rule(). Every exit goes through endStage(),
 * finish() or keyback().
 */
#include "games/play/PickingTaskSence.h"

#include <cstdio>
#include <cstdlib>

#include "common/GameUtil.h"
#include "common/Navigation.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "games/play/Game661GateSence.h"

using namespace engine;

namespace {

constexpr Vec2 objectSlots[] = {{20, 50}, {35, 50}, {50, 50}, {65, 50}, {80, 50},
                                {20, 25}, {35, 25}, {50, 25}, {65, 25}, {80, 25}};

}  // namespace

bool PickingTaskSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  addBackground("game661_gamebg.png");
  backSprite = addSprite("btn_fallback4.png", 93, 90, 1);
  promptSprite = addSprite("game661_prompt.png", 50, 70, 1);
  const std::string key = questionKey();
  // Built here rather than by key: a stage without a question must not look one up.
  RefPtr<Label> label = Label::createWithSystemFont(key.empty() ? std::string() : text(key), "Arial", 56);
  label->setTextColor({28, 18, 0});
  placeAt(label.get(), 50, 70);
  designScale(label.get(), 0.5f);
  addChild(label.get());
  questionLabel = label.get();
  // The label moves 50 to the left in two seconds and back in the next two, so the endless repeat
  // ends each round where it began and does not drift.
  RefPtr<MoveBy> sway = MoveBy::create(2.0f, {-50, 0});
  questionLabel->runAction(RepeatForever::create(Sequence::create({sway, sway->reverse()})));
  layoutObjects();
  if (!key.empty()) playEffect(key + ".mp3", true);
  return true;
}

Vec2 PickingTaskSence::slotAt(int slot) const {
  // Slots count from 1 and the table from 0; a number outside 1 to 10 lands in the window's corner
  // instead of reading past the table.
  if (slot < 1 || slot > 10) return {0, 0};
  return objectSlots[slot - 1];
}

Sprite* PickingTaskSence::addObjSprite(const std::string& file, int slot, int tag) {
  return addObject(file, slotAt(slot), 1, tag);
}

Sprite* PickingTaskSence::addObject(const std::string& file, Vec2 at, float k, int tag) {
  Sprite* sprite = addSprite(file, at.x, at.y, k);
  sprite->setTag(tag);
  objList.push_back(sprite);
  return sprite;
}

// The result points into objBuffer, so it holds only until the next call on this screen. The 25
// bytes suffice for names such as game661_obj10.png, which needs 18 with its end mark; snprintf
// cuts off anything longer.
const char* PickingTaskSence::objectName(int n, const char* suffix) {
  std::snprintf(objBuffer, sizeof objBuffer, "%s%d%s", "game661_obj", n, suffix);
  return objBuffer;
}

void PickingTaskSence::speakObject(int n) {
  playEffect(objectName(n, ".mp3"), true);
}

bool PickingTaskSence::onTouchBegan(Touch* touch) {
  const Vec2 point = touch->location;
  if (hits(backSprite, point)) {
    keyback();
    return true;
  }
  const Walk walk = rule().walk;
  // answer() must not add objects: addObject() appends to the very list being walked, which would
  // invalidate the loop. Under EveryObject, objects that are gone still answer.
  for (Sprite* object : objList) {
    if (!hits(object, point, true)) continue;
    if (walk != Walk::EveryObject && isGone(object)) break;
    answer(object);
    if (walk == Walk::FirstHit) break;
  }
  return true;
}

void PickingTaskSence::praise() {
  if (!GameUtil::isSoundOpen) return;
  // Voices still sounding are cut off first, so quick taps do not make them talk over each other.
  current().audio().stopAllEffects();
  playEffect(formatName("game661_right", std::rand() % 8 + 1, ".mp3"), false);
}

void PickingTaskSence::tryAgain() {
  if (!GameUtil::isSoundOpen) return;
  current().audio().stopAllEffects();
  playEffect(formatName("game661_wrong", std::rand() % 4 + 1, ".mp3"), false);
}

void PickingTaskSence::pop(Node* object) {
  scaleOnce(object, 1);
}

void PickingTaskSence::takeAway(Sprite* object) {
  // insert() reports false for an object already in the set, so a second tap before the hiding has
  // run starts no second action and adds nothing to the count.
  if (!leaving.insert(object).second) return;
  WeakRef<PickingTaskSence> self(this);
  object->runAction(Sequence::create({Hide::create(), CallFunc::create([self] {
                                        if (self) self->actionFinishCallback();
                                      })}));
}

bool PickingTaskSence::isGone(const Sprite* object) const {
  return !object->isVisible() || leaving.contains(object);
}

// The outgoing screen keeps ticking through its transition, so each step acts on the one tick
// that reaches its count and never again.
void PickingTaskSence::update(float) {
  // The count is raised before the test, so it starts at 1 and a timedTick of 0 is never met. With
  // a tick of 0.1 seconds, timedTick 14 fires after about 1.4 seconds and doneDelay 15 waits about
  // 1.5; the timed tick itself does not count towards that delay.
  if (++tickCount == rule().timedTick) {
    timedEvent();
    return;
  }
  if (isDone && ++doneTicks == rule().doneDelay) endStage();
}

// Every way out cancels the tick: through the transition a timed step still ahead (a name to
// say, the objects to lay out) would otherwise act on a screen that is going.
void PickingTaskSence::endStage() {
  if (stage() >= rule().lastStage) {
    finish();
    return;
  }
  unscheduleUpdate();
  // The stage has to go up before the scene is built, because the new screen takes its stage from
  // the static.
  raiseStage();
  replaceSence(newStageScene(), SenceTransition::JumpZoom, 1.2f);
}

void PickingTaskSence::finish() {
  unscheduleUpdate();
  const int page = current().settings().getInt("pageNo_game661", 1);
  replaceSence(Game661GateSence::createScene(page, true), SenceTransition::JumpZoom);
}

void PickingTaskSence::keyback() {
  unscheduleUpdate();
  playClick(true);
  // Unlike finish(), which uses the stored page, this works the page out from the task number:
  // tasks 1 to 6 give page 1.
  replaceSence(Game661GateSence::createScene((taskId() - 1) / 6 + 1, true), SenceTransition::FadeDown);
}
