/*
 * Draws a distinct number for each balloon, shows the numbers once play starts, and accepts taps
 * only in the order the subclass sets. The number ties everything together: it is the tag of both
 * the balloon and its label, so a tap leads from balloon to number, to the order check, and then
 * to the label to hide. A wrong tap fails at once, while the win waits until the last pop has
 * finished.
 */
#include "games/colour/BalloonNumberOrderLevels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

void BalloonNumberOrderLevel::initNumArray() {
  numbers.assign(static_cast<size_t>(balloonCount()), 0);
  // The unfilled entries are 0, which no draw can give, so searching the whole vector finds only
  // earlier values. With 20 possible values, more than 20 balloons would keep the redraw loop
  // running forever.
  for (size_t i = 0; i < numbers.size(); ++i) {
    int value = std::rand() % 20 + 1;
    while (i > 0 && std::find(numbers.begin(), numbers.end(), value) != numbers.end()) value = std::rand() % 20 + 1;
    numbers[i] = value;
  }
}

bool BalloonNumberOrderLevel::initLevelObjects() {
  initNumArray();
  for (int slot = 1; slot <= balloonCount(); ++slot)
    addObjSprite(balloonPicture(slotPicture(slot)).c_str(), slot, numbers[static_cast<size_t>(slot - 1)]);
  return true;
}

void BalloonNumberOrderLevel::onStarted() {
  for (int slot = 1; slot <= balloonCount(); ++slot) {
    char number[25];
    std::snprintf(number, sizeof number, "%d", numbers[static_cast<size_t>(slot - 1)]);
    addObjLabel(number, slot, numbers[static_cast<size_t>(slot - 1)]);
  }
}

Vec2 BalloonNumberOrderLevel::labelSlot(int slot) const {
  const Vec2 at = objSlot(slot);
  return {at.x, at.y + 1};
}

void BalloonNumberOrderLevel::addObjLabel(const char* content, int slot, int number) {
  Label* label = addLevelLabel(content, 70, labelSlot(slot), {28, 18, 0});
  label->setTag(number);
  numLabelList.push_back(label);
}

void BalloonNumberOrderLevel::hiddenObjLabel(int number) {
  for (Label* label : numLabelList) {
    if (label->tag() == number) {
      label->runAction(Hide::create());
      return;
    }
  }
}

// A balloon whose pop has begun no longer counts. With 3, 9 and 14 on screen, 9 is accepted as
// soon as 3 has been tapped, without waiting for its animation.
bool BalloonNumberOrderLevel::anyStanding(const std::function<bool(int)>& test) const {
  return std::any_of(objSpriteList.begin(), objSpriteList.end(),
                     [&](const Sprite* balloon) { return isStanding(balloon) && test(balloon->tag()); });
}

void BalloonNumberOrderLevel::levelTap(Vec2 point) {
  Sprite* balloon = firstHit(point);
  if (!balloon || !isStanding(balloon)) return;
  const int number = balloon->tag();
  // The tapped balloon is still standing during this check, which is why both order tests compare
  // strictly and it cannot block itself.
  if (!inOrder(number)) {
    gameFail();
    return;
  }
  hiddenObjLabel(number);
  pop(balloon);
  playEffect("game582_boon.mp3", false);
}

void BalloonNumberOrderLevel::actionFinishCallback() {
  if (++popCount == balloonCount()) gameWin();
}

// Time is up on the tick that brings the counter to 0, and that tick still shows 0.0.
void BalloonNumberOrderLevel::levelTick() {
  --timeCounter;
  // The counter starts at 150 ticks of 0.1 s, and the label turns red from 4.9 s down.
  if (timeCounter <= 0) gameFail();
  showTime(timeCounter, timeCounter < 50);
}

bool GameSence582_12::isCurrentMinSprite(int number) const {
  return !anyStanding([number](int other) { return other < number; });
}

Vec2 GameSence582_12::objSlot(int slot) const {
  static const Vec2 slots[] = {{20, 45}, {40, 45}, {60, 45}, {80, 45}, {30, 20}, {50, 20}, {70, 20}};
  return slots[slot - 1];
}

bool GameSence582_13::isCurrentMaxSprite(int number) const {
  return !anyStanding([number](int other) { return other > number; });
}

Vec2 GameSence582_13::objSlot(int slot) const {
  // Four balloons fill the upper row and the rest start again from the left: slot 5 has index 4
  // and lies at (20, 20).
  const int index = slot - 1;
  return {20.0f + 20.0f * static_cast<float>(index % 4), index < 4 ? 45.0f : 20.0f};
}
