/*
 * Drives the reading from two sides: update() asks the cursor for a step on each tick, while
 * touches move the cursor or leave the screen. The cursor's running flag decides whether ticks
 * read on, and the music channel's state decides when. Once leaving is set, ticks, touches and the
 * back key have no effect.
 */
#include "games/study/ReadAloudSence.h"

#include "common/Cycle.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace engine;

ReadAloudSence::ReadAloudSence(int stepCount, ReadAloudCursor::AtEnd atEnd, bool& running)
    : cursor(stepCount, atEnd, running) {}

ReadAloudSence::~ReadAloudSence() = default;

void ReadAloudSence::loadPlayPictures(const char* play, const char* pause) {
  TextureCache& textures = current().textures();
  playPicture = textures.load(play);
  pausePicture = textures.load(pause);
}

// loadPlayPictures() has to run first, as the sprite is built from its textures. The running flag
// may be true already, so the first picture follows it.
Sprite* ReadAloudSence::addPlaySprite(float x, float y, float k) {
  RefPtr<Sprite> sprite = Sprite::createWithTexture(cursor.isRunning() ? pausePicture.get() : playPicture.get());
  placeAt(sprite.get(), x, y);
  designScale(sprite.get(), k);
  addChild(sprite.get());
  playSprite = sprite.get();
  return playSprite;
}

void ReadAloudSence::showPlaying(bool playing) {
  if (playSprite) playSprite->setTexture(playing ? pausePicture.get() : playPicture.get());
}

void ReadAloudSence::update(float) {
  if (leaving) return;
  int step = 0;
  switch (cursor.onTick(current().audio().isMusicPlaying(), &step)) {
    case ReadAloudCursor::Tick::Read:
      readStep(step, false);
      break;
    case ReadAloudCursor::Tick::Finished:
      turnPage(true);
      break;
    case ReadAloudCursor::Tick::Wait:
      break;
  }
}

bool ReadAloudSence::onTouchBegan(Touch* touch) {
  if (leaving) return true;
  const Vec2 p = touch->location;
  if (hits(backSprite, p)) {
    keyback();
  } else if (const int step = stepAt(p)) {
    tapStep(step);
  } else if (hits(nextArrow, p) || hits(prevArrow, p)) {
    playClick(false);
    turnPage(hits(nextArrow, p));
  } else if (hits(playSprite, p)) {
    playClick(false);
    playOrPause();
  }
  return true;
}

void ReadAloudSence::tapStep(int step) {
  // This clears the running flag, so no tick reads on after the tapped clip. The old clip is
  // stopped before readStep(), or the stop would cut the new one.
  cursor.tap(step);
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  showPlaying(false);
  readStep(step, true);
}

void ReadAloudSence::playOrPause() {
  Audio& audio = current().audio();
  if (cursor.isRunning()) {
    cursor.pause();
    if (audio.isMusicPlaying()) audio.stopMusic();
    showPlaying(false);
    readingPaused();
    return;
  }
  cursor.start();
  // A tapped step's clip may still be playing; cutting it lets the next tick read instead of
  // waiting.
  audio.stopMusic();
  showPlaying(true);
}

void ReadAloudSence::turnPage(bool forward) {
  unscheduleUpdate();
  leaving = true;
  // The id moves before newPageScene() is called, so a scene built from it shows the new item.
  pageId() = forward ? nextInCycle(pageId(), pageCount()) : prevInCycle(pageId(), pageCount());
  replaceSence(newPageScene(), forward ? SenceTransition::PageTurnForward : SenceTransition::PageTurnBackward);
}

void ReadAloudSence::keyback() {
  if (leaving) return;
  playClick(false);
  unscheduleUpdate();
  leaving = true;
  replaceSence(backScene(), backTransition());
}
