/*
 * Keeps a score while a countdown runs and compares it with the goal only when time is up, so
 * reaching the goal early does not end the level. In the colour word level the tick brings new
 * words and reopens answering; in the equation level each tap on a balloon brings the next
 * equation. Both judge a tap by comparing the balloon's tag with the current question, then
 * refresh the score label.
 */
#include "games/colour/BalloonScoreLevels.h"

#include <cstdio>
#include <cstdlib>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

void BalloonScoreLevel::showScore() {
  char text[25];
  std::snprintf(text, sizeof text, "%s%d%s%d%s", "(", score, "/", goal, ")");
  scoreLabel->setString(text);
}

void BalloonScoreLevel::timeUp() {
  if (score >= goal) {
    gameWin();
  } else {
    gameFail();
  }
}

bool GameSence582_14::initLevelObjects() {
  // The first word is drawn here but stays unseen until onStarted writes it into the label.
  targetColour = std::rand() % 6 + 1;
  for (int slot = 1; slot <= 6; ++slot) addObjSprite(balloonPicture(slot).c_str(), slot, slot);
  colourWordLabel = addLevelLabel("", 100, {40, 50}, {0, 0, 0});
  scoreLabel = addLevelLabel("", 100, {60, 50}, {0, 0, 0});
  return true;
}

Vec2 GameSence582_14::objSlot(int slot) const {
  static const float xs[] = {12, 27, 41, 57, 72, 87};
  return {xs[slot - 1], 25};
}

void GameSence582_14::showWord() {
  char key[25];
  std::snprintf(key, sizeof key, "%s%d", "game582_color", targetColour);
  colourWordLabel->setString(text(key));
}

void GameSence582_14::onStarted() {
  showScore();
  showWord();
}

void GameSence582_14::levelTap(Vec2 point) {
  if (answered) return;
  const Sprite* balloon = firstHit(point);
  // A tap beside the balloons does not use up the word's single answer.
  if (!balloon) return;
  if (balloon->tag() == targetColour) {
    playEffect("ef_btn.mp3", false);
    ++score;
  } else {
    playEffect("game582_bad.mp3", false);
  }
  showScore();
  answered = true;
}

// A new word comes every 10 ticks, the last one at counter 0, a tick before time is up.
void GameSence582_14::levelTick() {
  if (countDown(timeCounter)) {
    timeUp();
    return;
  }
  // Counting down from 300, the first new word comes at 290. Clearing answered together with the
  // change keeps it to one answer a word.
  if (timeCounter % 10 == 0) {
    answered = false;
    targetColour = getNoRepeatRandonNum(targetColour, 1, 6);
    showWord();
  }
  showTime(timeCounter, timeCounter < 50);
}

void GameSence582_15::drawEquation(bool first) {
  firstAddend = first ? std::rand() % 15 + 1 : getNoRepeatRandonNum(firstAddend, 1, 15);
  secondAddend = first ? std::rand() % 15 + 1 : getNoRepeatRandonNum(secondAddend, 1, 15);
  trueSum = firstAddend + secondAddend;
  // A false sum is off by one: upwards after an even draw, downwards after an odd one.
  if (std::rand() % 2 == 0) {
    // For 7 + 8 this branch shows 15 or 16 and the other shows 14 or 15, so about half of the
    // equations are true.
    shownSum = trueSum + std::rand() % 2;
  } else {
    shownSum = trueSum - 1 + std::rand() % 2;
  }
}

void GameSence582_15::showEquation() {
  char text[25];
  std::snprintf(text, sizeof text, "%d%s%d%s%d", firstAddend, "+", secondAddend, "=", shownSum);
  equationLabel->setString(text);
}

bool GameSence582_15::initLevelObjects() {
  drawEquation(true);
  addObjSprite(balloonPicture(5).c_str(), 1, 1);
  addObjSprite(balloonPicture(1).c_str(), 2, 2);
  scoreLabel = addLevelLabel("", 80, {80, 50}, {0, 0, 0});
  showScore();
  equationLabel = addLevelLabel("", 110, {50, 50}, {0, 0, 0});
  showEquation();
  return true;
}

void GameSence582_15::levelTap(Vec2 point) {
  const Sprite* balloon = firstHit(point);
  if (!balloon) return;
  const bool claimsTrue = balloon->tag() == 1;
  // Tag 1 claims the sum is true and tag 2 that it is false; the answer is right when claim and
  // fact agree, which includes calling a false sum false.
  if (claimsTrue == (shownSum == trueSum)) {
    playEffect("ef_gamebtn.mp3", false);
    ++score;
  } else {
    playEffect("game582_bad.mp3", false);
    if (score > 0) --score;
  }
  // The next equation is drawn only after scoring, because drawing overwrites the sums the answer
  // was judged by.
  drawEquation(false);
  showEquation();
  showScore();
}
