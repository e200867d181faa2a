/*
 * Runs the levels in which each balloon carries a number that taps change. initLevelObjects()
 * builds the records, levelTap() finds the touched one and changes it through setCount(), and
 * levelTick() counts down and asks judge() what the numbers mean. A tap never ends the level
 * itself; the result comes with the next tick.
 */
#include "games/colour/BalloonCounterLevels.h"

#include <algorithm>
#include <cstdio>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

void BalloonCounterLevel::addCounted(int colour, float x, float k, int count, Color3B labelColour) {
  CountedBalloon record;
  record.balloon = addBalloon(colour, {x, 40}, k, 0);
  record.label = addLevelLabel("", 64, {x, 20}, labelColour);
  setCount(record, count);
  counted.push_back(record);
}

void BalloonCounterLevel::setCount(CountedBalloon& record, int count) {
  // Number and label change together here, so the label shows the same count that judge() reads.
  record.count = count;
  char text[25];
  std::snprintf(text, sizeof text, "%d", count);
  record.label->setString(text);
}

// The result points into `counted`, so it must not be kept across an addCounted() call, which may
// move the records.
BalloonCounterLevel::CountedBalloon* BalloonCounterLevel::countedHit(Vec2 point) {
  for (CountedBalloon& record : counted)
    if (isStanding(record.balloon) && hits(record.balloon, point)) return &record;
  return nullptr;
}

void BalloonCounterLevel::levelTick() {
  const bool timeIsUp = countDown(timeCounter);
  // The counts are judged even on the tick that runs out of time, so a level completed just before
  // it is still won.
  switch (judge(timeIsUp)) {
    case Outcome::Won:
      gameWin();
      break;
    case Outcome::Failed:
      gameFail();
      break;
    case Outcome::Open:
      if (timeIsUp) {
        gameFail();
      } else {
        showTime(timeCounter, timeCounter < 10);
      }
      break;
  }
}

bool GameSence582_3::initLevelObjects() {
  for (float x : {25.0f, 50.0f, 75.0f}) addCounted(5, x, 0.65f, 3, {0, 0, 0});
  return true;
}

// A balloon at 0 is popping: it takes no further tap, so no count goes below 0.
void GameSence582_3::levelTap(Vec2 point) {
  CountedBalloon* record = countedHit(point);
  if (!record || record->count <= 0) return;
  setCount(*record, record->count - 1);
  playEffect("game582_boon.mp3", false);
  if (record->count == 0) pop(record->balloon);
}

// The time flag is not needed: levelTick() fails a level that is still open at time-up. Counts
// decide, so the win need not wait for the last burst to finish.
BalloonCounterLevel::Outcome GameSence582_3::judge(bool) const {
  const bool allDone =
      std::all_of(counted.begin(), counted.end(), [](const CountedBalloon& r) { return r.count <= 0; });
  return allDone ? Outcome::Won : Outcome::Open;
}

bool GameSence582_4::initLevelObjects() {
  addCounted(1, 30, 0.7f, 0, {253, 56, 56});
  addCounted(2, 70, 0.7f, 0, {81, 106, 234});
  return true;
}

void GameSence582_4::levelTap(Vec2 point) {
  CountedBalloon* record = countedHit(point);
  if (!record) return;
  // There is no upper limit here; a sixth tap stores 6, and judge() fails the level on the next
  // tick.
  setCount(*record, record->count + 1);
  playEffect("ef_gamebtn.mp3", false);
}

BalloonCounterLevel::Outcome GameSence582_4::judge(bool timeIsUp) const {
  // The indexes follow the order of the addCounted() calls: 0 is the left balloon, 1 the right.
  const int a = counted[0].count;
  const int b = counted[1].count;
  if (a == 5 && b == 5) return Outcome::Won;
  if (timeIsUp || a > 5 || b > 5) return Outcome::Failed;
  return Outcome::Open;
}
