// The shooting game's tick: the intro, the clock, spawning, reloading and hits.
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "games/play/Game660GameSence.h"

using namespace engine;

// Runs one 0.1 s tick. The order matters: reloading comes before the hit test, so the test never
// meets a hidden missile, and a target due on this tick is spawned before the hits are judged.
void Game660GameSence::update(float) {
  // The first 40 ticks (4 s) belong to the intro; tickCount stands still, so neither the clock nor
  // the spawning has begun.
  if (introTicks >= 1) {
    --introTicks;
    return;
  }
  if (introPicture->isVisible()) introPicture->setVisible(false);
  ++tickCount;
  if (isFinished) {
    // The counter reaches 0 once, on the fifth tick after the end (0.5 s), and then runs on below
    // zero, so the result is added a single time.
    if (--resultDelayTicks == 0) addResultSprites(isWin);
    return;
  }
  if (!missileReady && !missile->isVisible()) {
    missile->setPosition(hero->position());
    missile->setVisible(true);
    missileReady = true;
  }
  if (tickCount % spawnPeriodTicks == 0) addRandomEnemy();
  if (tickCount % 10 != 0) {
    hitTest();
    return;
  }
  wholeSecond();
}

// Called on each tenth tick. The score is checked before the clock is lowered, so a target score
// reached during the last second still wins. The score must still stand at the check: 10 points
// that drop to 8 before it do not win level 1.
void Game660GameSence::wholeSecond() {
  if (score >= targetScore) {
    isFinished = isWin = true;
    // Replaying a lower level must not lower the record: winning level 1 with 3 stored writes
    // nothing.
    if (id > finishedLevel) current().settings().setInt("finishGateId_game660", id);
    playEffect("game660_game_success.mp3", true);
    return;
  }
  updateTime(--secondsLeft);
  if (secondsLeft > 0) {
    purgeHiddenTargets();
    hitTest();
    return;
  }
  isFinished = true;
  isWin = false;
  playEffect("game660_game_fail.mp3", true);
}

// Hits and finished rises merely hide a target; it is dropped here, outside the loop in hitTest,
// so that loop never runs over a changing list. The list holds raw pointers, so node and entry
// have to go together.
void Game660GameSence::purgeHiddenTargets() {
  std::erase_if(targetList, [](Sprite* target) {
    if (target->isVisible()) return false;
    target->removeFromParent();
    return true;
  });
}

void Game660GameSence::hitTest() {
  const Rect shot = missile->boundingBox();
  // One shot takes one target: the first match ends the loop, and as the list runs newest first,
  // the latest spawned wins an overlap.
  for (Sprite* target : targetList) {
    if (!target->isVisible() || !target->boundingBox().intersectsRect(shot)) continue;
    const Vec2 at = target->position();
    const int n = target->tag();
    const bool add = n % 2 == 1;
    playSpalshAnim(at.x, at.y, n);
    playEffect(add ? "game660_add_point.mp3" : "ef_error.mp3", true);
    const Vec2 to = scoreLabel->position();
    playPointAnimam(at.x, at.y, to.x, to.y, add, n);
    // The tag is also the number of points. Type 3 turns 5 into 8; type 4 turns 3 into 0, since
    // the score stops at zero.
    score = add ? score + n : std::max(0, score - n);
    updateScore(score, targetScore);
    missile->stopAllActions();
    missile->setVisible(false);
    target->setVisible(false);
    missileReady = false;
    return;
  }
}

void Game660GameSence::addRandomEnemy() {
  // Level 2 has types 1 to 4, so a draw of 6 gives 6 % 4 + 1 = 3. A replacement random source must
  // not return negative numbers, as % would keep the sign.
  const int type = random() % (typeMax - typeMin + 1) + typeMin;
  lastType = type;
  const int r1 = random();
  const int r2 = random();
  char file[25];
  std::snprintf(file, sizeof file, "%s%d%s", "game660_", type, ".png");
  const Rect first(0, 0, 88, 112);
  RefPtr<Sprite> target = Sprite::create(file, first);
  // The column lies between 40 and 95 percent of the width: r2 = 100 gives 100 % 56 + 40 = 84.
  const float x = winWidth / 100 * static_cast<float>(r2 % 56 + 40);
  target->setPosition(x, winHeight * -0.1f);
  designScale(target.get(), 0.75f);
  target->setTag(type);
  addChild(target.get());
  targetList.insert(targetList.begin(), target.get());
  target->runAction(RepeatForever::create(frameAnimation(file, {first, Rect(88, 0, 88, 112)}, 0.15f, true)));
  // On level 2 the span is 141 values from 100 on: r1 = 150 gives 9 + 100 = 109 tenths, or 10.9 s.
  const float seconds = static_cast<float>(r1 % (travelMax - travelMin + 1) + travelMin) / 10;
  target->runAction(Sequence::create({MoveTo::create(seconds, {x, winHeight * 1.1f}), Hide::create()}));
}

void Game660GameSence::playSpalshAnim(float x, float y, int tag) {
  RefPtr<Sprite> splash = Sprite::create("game660_hit1.png");
  splash->setPosition(x, y);
  designScale(splash.get(), 1);
  splash->setTag(tag);
  addChild(splash.get());
  // The callback runs after the animation, when the layer may be gone, hence the weak reference
  // and the test.
  WeakRef<Game660GameSence> self(this);
  splash->runAction(Sequence::create({frameAnimation("game660_hit", 7, 0.1f, false), CallFuncN::create([self](Node* n) {
                                        if (self) self->spalshAnimFinishCallback(n);
                                      })}));
}

void Game660GameSence::spalshAnimFinishCallback(Node* splash) {
  if (splash->tag() % 2 == 1) {
    playEffect(formatName("game660_right", random() % 5 + 1, ".mp3"), true);
  } else {
    playEffect(formatName("game660_wrong", random() % 4 + 1, ".mp3"), true);
  }
  splash->removeFromParent();
}

void Game660GameSence::playPointAnimam(float x, float y, float toX, float toY, bool add, int points) {
  char file[35];
  std::snprintf(file, sizeof file, "%s%d%s", add ? "game660_add_point" : "game660_remove_point", points, ".png");
  RefPtr<Sprite> sprite = Sprite::create(file);
  sprite->setAnchorPoint({0.5f, 0});
  sprite->setPosition(x, y);
  designScale(sprite.get(), 0.65f);
  addChild(sprite.get());
  // The picture needs 1.5 s to reach the score label, but hitTest has already changed the score by
  // then.
  sprite->runAction(
      Sequence::create({MoveTo::create(1.0f, {x, y + 50}), MoveTo::create(0.5f, {toX, toY}), RemoveSelf::create()}));
}
