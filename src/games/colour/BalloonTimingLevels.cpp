/*
 * Judges taps on a single balloon by number or by moment: enough taps before time is up, a quick
 * tap after a colour change, or a tap inside a time window. The ticks move the counters and the
 * taps read them, with the base class making the first ending final.
 */
#include "games/colour/BalloonTimingLevels.h"

#include <cstdlib>

#include "common/GameUtil.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

bool GameSence582_16::initLevelObjects() {
  balloon = addBalloon(1, {50, 40}, 0.8f, 0);
  return true;
}

// The 30th tap wins at once, so time up always finds fewer taps than the goal.
void GameSence582_16::levelTap(Vec2 point) {
  if (!isStanding(balloon) || !hitsBalloon(point)) return;
  if (++tapCount >= goal) {
    playEffect("game582_boon.mp3", false);
    pop(balloon);
    gameWin();
  }
  playEffect("ef_btn.mp3", false);
  balloon->runAction(ScaleBy::create(0.1f, 1.01f));
}

bool GameSence582_2::initLevelObjects() {
  // The wait is 30 to 60 ticks, that is 3.0 to 6.0 s.
  waitTicks = std::rand() % 31 + 30;
  balloon = addObjSprite(balloonPicture(2).c_str(), 1, 1);
  return true;
}

void GameSence582_2::levelTick() {
  if (++tickCount < waitTicks) return;
  if (reactionCount == 0) {
    for (Sprite* each : objSpriteList) {
      each->setTexture(balloonPicture(1));
      // The tag tells levelTap that the change has happened; while it is still 1, a tap on the
      // balloon is too early and fails.
      each->setTag(2);
    }
  }
  ++reactionCount;
  showTime(reactionCount, reactionCount > 9);
  if (reactionCount >= 15) gameFail();
}

void GameSence582_2::levelTap(Vec2 point) {
  Sprite* hit = firstHit(point);
  if (!hit) return;
  if (hit->tag() == 1) {
    gameFail();
    return;
  }
  playEffect("ef_gamebtn.mp3", false);
  pop(hit);
  gameWin();
}

bool GameSence582_7::initLevelObjects() {
  balloon = addBalloon(3, {20, 40}, 0.7f, 0);
  const Vec2 right{winWidth * 0.8f, winHeight * 0.4f};
  const Vec2 left{winWidth * 0.2f, winHeight * 0.4f};
  // The left end is also the balloon's starting place, so the loop repeats without a jump. The
  // movement is set going here and not by the start tap, so its position is not tied to count.
  balloon->runAction(
      RepeatForever::create(Sequence::create({MoveTo::create(3.0f, right), MoveTo::create(3.0f, left)})));
  return true;
}

void GameSence582_7::levelTick() {
  const int old = count;
  count = old + 1;
  // The tick that shows 6.5 leaves the level open and the next one fails it, so a tap at count 65
  // still wins. The label turns red at 50, just when the window opens.
  if (old >= 65) {
    gameFail();
  } else {
    showTime(count, count >= 50);
  }
}

void GameSence582_7::levelTap(Vec2 point) {
  if (!hitsBalloon(point)) return;
  if (count < 50 || count > 65) {
    gameFail();
    return;
  }
  if (GameUtil::isEffectOpen) playEffect("game582_boon.mp3", false);
  pop(balloon);
  gameWin();
}
