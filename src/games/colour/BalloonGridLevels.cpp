/*
 * Fills the grid with randomly coloured balloons and keeps each colour in the balloon's tag, which
 * the tap and end rules read. Taps pop or recolour balloons at once, while the tick decides the
 * outcome. The exception is a tap on a forbidden colour, which fails its level immediately.
 */
#include "games/colour/BalloonGridLevels.h"

#include <cstdlib>

#include "engine/nodes/Sprite.h"

using namespace engine;

bool BalloonGridLevel::initLevelObjects() {
  timeCounter = startTicks();
  for (int slot = 1; slot <= balloonCount; ++slot) {
    const int colour = std::rand() % colourCount() + 1;
    addObjSprite(balloonPicture(colour).c_str(), slot, colour);
  }
  return true;
}

void GameSence582::levelTap(Vec2 point) {
  for (Sprite* balloon : objSpriteList) {
    if (!isStanding(balloon) || !hits(balloon, point)) continue;
    pop(balloon);
    playEffect("ef_gamebtn.mp3", false);
    return;
  }
}

// The win waits for the tick after the last hidden balloon has been counted.
void GameSence582::levelTick() {
  // popCount rises in actionFinishCallback(), once a balloon's hide step has run, and not in the
  // tap. A full count wins even on the time-up tick.
  if (countDown(timeCounter)) {
    if (popCount < balloonCount) {
      gameFail();
    } else {
      gameWin();
    }
  } else if (popCount < balloonCount) {
    showTime(timeCounter, timeCounter < 30);
  } else {
    gameWin();
  }
}

void GameSence582_6::levelTap(Vec2 point) {
  Sprite* balloon = firstHit(point);
  if (!balloon) return;
  playEffect("game582_boon.mp3", false);
  // recolour() also updates the tag, so the next tap flips the colour back and timeUp() sees the
  // current one.
  recolour(balloon, balloon->tag() == 1 ? 2 : 1);
}

void GameSence582_6::timeUp() {
  for (const Sprite* balloon : objSpriteList) {
    // Comparing each balloon with the first is enough to show that all are equal.
    if (balloon->tag() != objSpriteList.front()->tag()) {
      gameFail();
      return;
    }
  }
  gameWin();
}

void GameSence582_8::levelTap(Vec2 point) {
  Sprite* balloon = firstHit(point);
  // firstHit() also returns hidden balloons, so popped ones are dropped here.
  if (!balloon || !isStanding(balloon)) return;
  if (isForbidden(balloon->tag())) {
    gameFail();
    return;
  }
  playEffect("game582_boon.mp3", false);
  pop(balloon);
}

void GameSence582_8::timeUp() {
  for (const Sprite* balloon : objSpriteList) {
    // Forbidden balloons may remain standing. The level is won only at time-up, even when the
    // others are gone earlier.
    if (isStanding(balloon) && !isForbidden(balloon->tag())) {
      gameFail();
      return;
    }
  }
  gameWin();
}
