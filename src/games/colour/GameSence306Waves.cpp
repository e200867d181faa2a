// The colour runner's buttons, obstacle waves and background changes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "games/colour/GameSence306.h"

using namespace engine;

namespace {

struct ButtonRow {
  float x[5];  // per mille of the width, left to right
  float scale;
};
// By button count 2 .. 5.
const ButtonRow kButtonRows[] = {
    {{250, 750}, 1.0f},
    {{166, 500, 834}, 0.67f},
    {{125, 375, 625, 875}, 0.5f},
    {{100, 300, 500, 700, 900}, 0.4f},
};

struct WaveRow {
  int picture;  // the "_ci_" number of the obstacles' pictures
  float y[4];   // per mille of the height, obstacle 1 .. 4
};
// By wave size 1 .. 4.
const WaveRow kWaveRows[] = {
    {5, {450}},
    {3, {340, 525}},
    {2, {330, 450, 570}},
    {1, {355, 415, 475, 535}},
};

}  // namespace

const char* GameSence306::colourName(int c, const char* suffix) {
  return formatName("game306_color", c, suffix);
}

void GameSence306::addButtonList(int count) {
  for (Sprite* button : buttonList) button->removeFromParent();
  buttonList.clear();
  count = std::clamp(count, 2, 5);
  int colours[5];
  for (int i = 0; i < count; ++i) colours[i] = i + 1;
  randomArrayOrder(colours, count);
  const ButtonRow& row = kButtonRows[count - 2];
  for (int k = 0; k < count; ++k) {
    const int c = colours[k];
    Sprite* button = addSprite(colourName(c, "_button.png"), row.x[k] / 10, 10, 1);
    designScale(button, row.scale, 0.65f);
    button->setTag(c);
    buttonList.push_back(button);
  }
}

void GameSence306::randomArrayOrder(int* values, int count) {
  for (int i = 0; i < count; ++i) {
    const int j = std::rand() % count;
    if (j != i) std::swap(values[i], values[j]);
  }
}

void GameSence306::addEnemyList(int count, int colours) {
  count = std::clamp(count, 1, 4);
  const WaveRow& row = kWaveRows[count - 1];
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "_ci_%d.png", row.picture);
  for (int i = 0; i < count; ++i) {
    const int c = getNoRepeatColorNo4EnemyListAndBg(colours);
    Sprite* enemy = addSprite(colourName(c, suffix), 105, row.y[i] / 10, 1);
    enemy->setTag(c);
    enemyList.push_back(enemy);
  }
}

// A wave never has more obstacles than colours besides the background's, so a free colour exists.
int GameSence306::getNoRepeatColorNo4EnemyListAndBg(int colours) const {
  for (;;) {
    const int c = std::rand() % colours + 1;
    if (c != background->tag() && !isColorExistsInEnemyList(c)) return c;
  }
}

void GameSence306::enemyMove(float seconds) {
  for (Sprite* enemy : enemyList) enemy->runAction(MoveTo::create(seconds, {0, enemy->position().y}));
}

void GameSence306::enemyStop() {
  for (Sprite* enemy : enemyList) enemy->stopAllActions();
}

bool GameSence306::isEnemyNearBoy() const {
  return !enemyList.empty() && enemyList.front()->position().x < catchX;
}

bool GameSence306::isColorExistsInEnemyList(int c) const {
  return std::any_of(enemyList.begin(), enemyList.end(), [c](const Sprite* e) { return e->tag() == c; });
}

void GameSence306::removeOneEnemy(int c) {
  auto it = std::find_if(enemyList.begin(), enemyList.end(), [c](const Sprite* e) { return e->tag() == c; });
  if (it == enemyList.end()) return;
  Sprite* enemy = *it;
  enemyList.erase(it);
  enemy->removeFromParent();
}

void GameSence306::changeBg(int c) {
  background->setTexture(colourName(c, "_bg.png"));
  background->setTag(c);
}

void GameSence306::changeBgXl(int c) {
  background->setTag(c);
  background->runAction(MoveTo::create(0.2f, {winWidth / 2, winHeight * 1.5f}));
  Sprite* next = addSprite(colourName(c, "_bg.png"), 50, -50, 1, -1);
  next->setTag(c);
  WeakRef<GameSence306> self(this);
  next->runAction(
      Sequence::create({MoveTo::create(0.2f, {winWidth / 2, winHeight / 2}), CallFuncN::create([self](Node* n) {
                          if (self) self->changeBgXlCallBack(n);
                        })}));
}

// The background's own slide may still run (a second right tap within one slide started another,
// or the engine ends it after this one): stopped first, so it ends centred on the new colour.
void GameSence306::changeBgXlCallBack(Node* node) {
  background->stopAllActions();
  background->setTexture(colourName(node->tag(), "_bg.png"));
  placeAt(background, 50, 50);
  node->removeFromParent();
}
