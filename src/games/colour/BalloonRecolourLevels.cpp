/*
 * Runs three levels on a row of balloons whose colours are redrawn every few ticks, and judges
 * each tap by the state of the latest redraw. The two levels that use recolourRow read the colour
 * from the balloon's tag, while the colour word level relies on its matched flag. The tick makes
 * the changes and the tap only reads them, so a tap always meets the colours of the last finished
 * tick.
 */
#include "games/colour/BalloonRecolourLevels.h"

#include <cstdio>
#include <cstdlib>

#include "common/GameUtil.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

void BalloonRecolourLevel::addRow(std::initializer_list<Vec2> places, float k, bool numbered) {
  int colour = 1;
  for (Vec2 at : places) {
    row.push_back(addBalloon(colour, at, k, colour));
    if (numbered) ++colour;
  }
}

void BalloonRecolourLevel::recolourRow(int range) {
  std::vector<int> colours;
  for (size_t i = 0; i < row.size(); ++i) colours.push_back(std::rand() % range + 1);
  for (size_t i = 0; i < row.size(); ++i) recolour(row[i], colours[i]);
}

Sprite* BalloonRecolourLevel::rowHit(Vec2 point) const {
  for (Sprite* balloon : row)
    if (hits(balloon, point, true)) return balloon;
  return nullptr;
}

bool GameSence582_9::initLevelObjects() {
  addRow({{65, 40}}, 0.8f, false);
  colourWordLabel = addLevelLabel(text("game582_color6"), 100, {35, 40}, {0, 0, 0});
  return true;
}

void GameSence582_9::levelTick() {
  if (++tickCount % 15 == 0) {
    balloonColour = std::rand() % 6 + 1;
    wordColour = std::rand() % 6 + 1;
    // Only the picture changes here and the tag stays 1, so levelTap has to go by matched.
    row.front()->setTexture(balloonPicture(balloonColour));
    char key[25];
    std::snprintf(key, sizeof key, "%s%d", "game582_color", wordColour);
    colourWordLabel->setString(text(key));
    if (balloonColour == wordColour) matched = true;
  }
  if (!matched) return;
  // Counting starts on the matching tick itself: a match on tick 30 gives 1, and tick 44 gives 15
  // and fails. The next redraw would come on tick 45, so a matched pair never changes again.
  ++countUp;
  showTime(countUp, countUp > 10);
  if (countUp >= 15) gameFail();
}

void GameSence582_9::levelTap(Vec2 point) {
  if (!rowHit(point)) return;
  if (matched) {
    gameWin();
  } else {
    gameFail();
  }
}

bool GameSence582_10::initLevelObjects() {
  addRow({{35, 40}, {65, 40}}, 0.7f, true);
  return true;
}

void GameSence582_10::levelTick() {
  if (++tickCount % 5 == 0) recolourRow(7);
}

void GameSence582_10::levelTap(Vec2 point) {
  if (!rowHit(point)) return;
  // Until the first redraw on tick 5 the tags are 1 and 2, so an early tap on a balloon fails.
  if (row[0]->tag() == row[1]->tag()) {
    gameWin();
  } else {
    gameFail();
  }
}

bool GameSence582_5::initLevelObjects() {
  addRow({{25, 40}, {50, 40}, {75, 40}}, 0.7f, false);
  return true;
}

void GameSence582_5::levelTick() {
  if (++tickCount % 5 == 0) recolourRow(7);
  // popCount rises only when a pop has finished, so the win comes on a tick after the third
  // balloon is hidden. Popped balloons still take part in the redraws, but isStanding keeps them
  // from being tapped.
  if (popCount >= 3) gameWin();
}

void GameSence582_5::levelTap(Vec2 point) {
  Sprite* balloon = rowHit(point);
  if (!balloon || !isStanding(balloon)) return;
  if (balloon->tag() != 5) {
    gameFail();
    return;
  }
  if (GameUtil::isEffectOpen) playEffect("game582_boon.mp3", false);
  pop(balloon);
}
