/*
 * Lays out the items of one group as a grid and opens the study card of the one touched. The group
 * is a static set by createScene before initSence reads it; the item number travels as the
 * sprite's tag from the grid to the touch handler. An unknown group has 0 items and yields an
 * empty grid.
 */
#include "games/study/GameSence404Table.h"

#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Sprite.h"
#include "games/study/Game404GateSence.h"
#include "games/study/GameSence404.h"
#include "games/study/GameSence404Write.h"

using namespace engine;

int GameSence404Table::typeId = 1;

RefPtr<Scene> GameSence404Table::createScene(int group) {
  typeId = group;
  return sceneWithLayer<GameSence404Table>();
}

RefPtr<GameSence404Table> GameSence404Table::create() {
  return createSenceLayer<GameSence404Table>();
}

bool GameSence404Table::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  addBackground("game404_gametable_bg.png");
  backSprite = addSprite("btn_fallback.png", 93, 90, 1, 0, true);
  itemCount = GameSence404::itemCountOf(typeId);
  for (int i = 0; i < itemCount; ++i) {
    const int n = i + 1;
    // Item 10 has i = 9, so column 1 and row 1, which gives x = 24 and y = 39; the largest group,
    // 24 items, ends in row 2 at y = 19.
    const float x = 14 + 10 * static_cast<float>(i % 8);
    const int row = i / 8;
    const float y = 59 - 20 * static_cast<float>(row);
    addSprite("game404_gametable_fontbg.png", x, y, 0.25f)->setTag(n);
    Sprite* item = addSprite(GameSence404Write::itemPicture(typeId, n, ".jpg"), x, y, 0.32f);
    item->setTag(n);
    itemList.push_back(item);
  }
  return true;
}

bool GameSence404Table::onTouchBegan(Touch* touch) {
  const Vec2 p = touch->location;
  if (hits(backSprite, p)) {
    keyback();
    return true;
  }
  for (Sprite* item : itemList) {
    if (!hits(item, p)) continue;
    playClick(false);
    replaceSence(GameSence404::createScene(typeId, item->tag(), true), SenceTransition::SplitColumns);
    break;
  }
  return true;
}

void GameSence404Table::keyback() {
  playClick(false);
  replaceSence(Game404GateSence::createScene(1), SenceTransition::FadeDown);
}
