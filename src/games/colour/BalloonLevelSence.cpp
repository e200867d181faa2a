/*
 * Carries a balloon level from its waiting state through play to the result panel. initSence()
 * builds the common nodes and asks the derived level for its balloons; the first touch off the
 * back button starts play, after which touches go to levelTap() and ticks to levelTick().
 * isStarted and isFinished gate both paths, and gameWin() or gameFail() closes play and offers
 * play again. Popped balloons stay in the object list and are told apart by `popping` and their
 * visibility.
 */
#include "games/colour/BalloonLevelSence.h"

#include <cstdio>

#include "common/GameUtil.h"
#include "common/Navigation.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "games/colour/Game582GateSence.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/huawenyuanti.ttf";
const Color3B kReadyColour{28, 18, 0};
const Color3B kRed{244, 39, 68};
const Color3B kBlack{0, 0, 0};

}  // namespace

std::string BalloonLevelSence::balloonPicture(int colour) {
  char name[25];
  std::snprintf(name, sizeof name, "%s%d%s", "game582_ballon", colour, ".png");
  return name;
}

Vec2 BalloonLevelSence::gridSlot(int slot) {
  static const float rows[] = {50, 33, 16};
  // Slot 14 has index 13, so it lies in column 5 of the second row: (50, 33). Slot 27 gives (90,
  // 16), and a slot above 27 would wrap to the top row.
  const int index = slot - 1;
  return {10.0f * static_cast<float>(index % 9 + 1), rows[(index / 9) % 3]};
}

bool BalloonLevelSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  isStarted = false;
  isFinished = false;
  playAgainSprite = nullptr;

  addBackground("game582_gamebg.png");
  // Z order 3 keeps the back button above the balloons and the result panel, which are added at 0.
  backSprite = addSprite("btn_fallback4.png", 93, 90, 1, 3);
  timeLabel = addLevelLabel(text("game582_areYouReady"), 64, {50, 70}, kReadyColour);
  RefPtr<MoveBy> sway = MoveBy::create(2.0f, {-50, 0});
  // The reversed move cancels the first, so the label swings without drifting until start() stops
  // it.
  timeLabel->runAction(RepeatForever::create(Sequence::create({sway, sway->reverse()})));

  if (!initLevelObjects()) return false;
  char sound[25];
  std::snprintf(sound, sizeof sound, "%s%d%s", "game582_ask", questionNumber(), ".mp3");
  playEffect(sound, false);
  return true;
}

bool BalloonLevelSence::onTouchBegan(Touch* touch) {
  const Vec2 p = touch->location;
  // The order of the tests matters: back works in every state, and the touch that starts the level
  // is used up by it and cannot also hit a balloon.
  if (hits(backSprite, p)) {
    keyback();
  } else if (!isStarted) {
    start();
  } else if (playAgainSprite && hits(playAgainSprite, p)) {
    playAgainOnce();
  } else if (!isFinished) {
    levelTap(p);
  }
  return true;
}

void BalloonLevelSence::start() {
  isStarted = true;
  current().audio().stopAllEffects();
  playEffect("game582_start.mp3", false);
  // The endless sway would otherwise keep moving the label away from its new corner. Its text
  // stays empty until a tick shows the time.
  timeLabel->stopAllActions();
  placeAt(timeLabel, 4, 90);
  timeLabel->setString("");
  onStarted();
}

void BalloonLevelSence::playAgainOnce() {
  if (GameUtil::isEffectOpen) {
    current().audio().stopAllEffects();
    playClick(false);
  }
  replaceSence(newLevelScene(), SenceTransition::FadeTopRight);
}

void BalloonLevelSence::keyback() {
  current().audio().stopAllEffects();
  playClick(false);
  // Without ticks the level cannot run out of time and bring up a result while the transition
  // plays.
  unscheduleUpdate();
  // Eight levels share a page: level 8 gives 7 / 8 + 1 = 1 and level 9 gives 8 / 8 + 1 = 2.
  replaceSence(Game582GateSence::createScene((levelId() - 1) / 8 + 1, true), SenceTransition::FadeDown);
}

void BalloonLevelSence::update(float) {
  if (!isStarted || isFinished) return;
  levelTick();
}

// Tests the value from before the decrement, so 0 is still shown for one tick: a counter of 1
// becomes 0 and returns false, and the next call returns true and leaves -1.
bool BalloonLevelSence::countDown(int& counter) {
  const int c = counter;
  counter = c - 1;
  return c <= 0;
}

// `red` is in the counter's unit, tenths of a second: with 50 the text turns red from 4.9 on.
void BalloonLevelSence::runCountdown(int& counter, int red) {
  if (countDown(counter)) {
    timeUp();
  } else {
    showTime(counter, counter < red);
  }
}

void BalloonLevelSence::showTime(int tenths, bool red) {
  timeLabel->setTextColor(red ? kRed : kBlack);
  char buffer[25];
  // 299 is shown as 29.9, padded on the left to ten characters.
  std::snprintf(buffer, sizeof buffer, "%10.1f", static_cast<double>(tenths) / 10);
  timeLabel->setString(buffer);
}

Sprite* BalloonLevelSence::addBalloon(int colour, Vec2 at, float k, int tag) {
  Sprite* balloon = addSprite(balloonPicture(colour), at.x, at.y, k);
  balloon->setAnchorPoint({0.5f, 0.5f});
  balloon->setAntiAliased(true);
  balloon->setTag(tag);
  return balloon;
}

Sprite* BalloonLevelSence::addObjSprite(const char* picture, int slot, int tag) {
  const Vec2 at = objSlot(slot);
  Sprite* balloon = addSprite(picture, at.x, at.y, objScale());
  balloon->setAnchorPoint({0.5f, 0.5f});
  balloon->setTag(tag);
  objSpriteList.push_back(balloon);
  return balloon;
}

// Picture and tag must change together, because the level rules read the colour from the tag.
void BalloonLevelSence::recolour(Sprite* balloon, int colour) {
  balloon->setTexture(balloonPicture(colour));
  balloon->setTag(colour);
}

Label* BalloonLevelSence::addLevelLabel(const std::string& content, float size, Vec2 at, Color3B color) {
  RefPtr<Label> label = Label::createWithTTF(content, kFont, size);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setTextColor(color);
  placeAt(label.get(), at.x, at.y);
  designScale(label.get(), 0.5f);
  addChild(label.get());
  return label.get();
}

// The position is in the layer's own units, as taken from a balloon, and not in percent as for
// placeAt().
void BalloonLevelSence::addBoomAnimation(float x, float y) {
  RefPtr<Sprite> boom = Sprite::create("game582_death1.png");
  boom->setPosition(x, y);
  boom->setAnchorPoint({0.5f, 0.5f});
  designScale(boom.get(), 1);
  addChild(boom.get());
  // Six frames of 0.1 s play for 0.6 s, then the sprite removes itself.
  boom->runAction(Sequence::create({frameAnimation("game582_death", 6, 0.1f, true), RemoveSelf::create()}));
}

void BalloonLevelSence::pop(Sprite* balloon) {
  // Hiding is left to an action, so the balloon may stay visible for a moment. Recording it first
  // makes isStanding() false at once, and a quick second tap cannot pop it again.
  popping.insert(balloon);
  addBoomAnimation(balloon->position().x, balloon->position().y);
  // The weak reference lets the callback do nothing if the layer is gone by the time it runs.
  WeakRef<BalloonLevelSence> self(this);
  balloon->runAction(Sequence::create({Hide::create(), CallFunc::create([self] {
                                         if (self) self->actionFinishCallback();
                                       })}));
}

bool BalloonLevelSence::isStanding(const Node* balloon) const {
  return balloon->isVisible() && !popping.contains(balloon);
}

// Where boxes overlap, the balloon added first wins. Hidden ones count as well, so a caller that
// pops balloons must check isStanding() on the result.
Sprite* BalloonLevelSence::firstHit(Vec2 point) const {
  for (Sprite* balloon : objSpriteList)
    if (hits(balloon, point, true)) return balloon;
  return nullptr;
}

void BalloonLevelSence::gameWin() {
  // The first result stands: later calls of this or gameFail() add no second panel or sound.
  if (isFinished) return;
  isFinished = true;
  playEffect("game582_gamewin.mp3", false);
  addGameFinshSprite("game582_gamewin.png");
}

void BalloonLevelSence::gameFail() {
  if (isFinished) return;
  isFinished = true;
  playEffect("game582_gamefail.mp3", false);
  addGameFinshSprite("game582_gamefail.png");
}

void BalloonLevelSence::addGameFinshSprite(const char* picture) {
  // Added first so that the result picture and the button, at the same z order, are drawn over it.
  addSprite("resultbg.png", 50, 50, 1);
  Sprite* result = addSprite(picture, 50, 62, 0.6f);
  result->setAnchorPoint({0.5f, 0.5f});
  result->setAntiAliased(true);
  // Setting this pointer is what enables the play-again branch of onTouchBegan(); until then it is
  // null.
  playAgainSprite = addSprite("game582_playagain.png", 50, playAgainY(), 0.8f);
  playAgainSprite->setAnchorPoint({0.5f, 0.5f});
  playAgainSprite->setAntiAliased(true);
}
