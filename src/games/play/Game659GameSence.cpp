/*
 * Shows ten pictures whose words stay hidden until touched, and speaks the touched one. Tags tie
 * it together: an odd tag is a picture, the next even tag its word, and the picture's tag names
 * the clip for both. initSence builds the objects of page id into objList, whose order also
 * decides which one a touch hits. Touches act on press, in onTouchBegan. turnPage changes the
 * static id and then builds a whole new scene from it.
 */
#include "games/play/Game659GameSence.h"

#include <cstdio>

#include "common/Cycle.h"
#include "common/GYPoint.h"
#include "common/GameUtil.h"
#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "shell/GateSence.h"

using namespace engine;

int Game659GameSence::id = 1;
int Game659GameSence::gateCount = 2;

namespace {

constexpr const char* kStartCountKey = "game659_startCount";
constexpr int kColumnX[] = {133, 267, 400, 533, 667};

}  // namespace

RefPtr<Scene> Game659GameSence::createScene(int pageId) {
  id = pageId;
  return sceneWithLayer<Game659GameSence>();
}

RefPtr<Game659GameSence> Game659GameSence::create() {
  return createSenceLayer<Game659GameSence>();
}

// With two pages, previous and next lead to the same page; only the slide direction differs.
int Game659GameSence::getPrevId() {
  return prevInCycle(id, gateCount);
}

int Game659GameSence::getNextId() {
  return nextInCycle(id, gateCount);
}

bool Game659GameSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  // A missing key counts as 0, so the very first start gives 1 and plays the spoken tip; later
  // starts skip it.
  startCount = current().settings().getInt(kStartCountKey, 0) + 1;
  current().settings().setInt(kStartCountKey, startCount);
  if (startCount == 1) playEffect("game659_tipmsg.mp3", true);

  addBackground(formatName("game659_gamebg", id, ".png"));
  backSprite = addSprite("btn_fallback.png", 93, 90, 1);
  // Points are in design pixels of an 800 by 480 layout; dividing by 8 and 4.8 gives the
  // percentages addSprite takes, so an x of 400 becomes 50.
  const GYPoint prev(50, 320);
  const GYPoint next(750, 320);
  prevSprite = addSprite("gamebaby_btn_prev.png", prev.getGl_X() / 8.0f, prev.getGl_Y() / 4.8f, 1);
  nextSprite = addSprite("gamebaby_btn_next.png", next.getGl_X() / 8.0f, next.getGl_Y() / 4.8f, 1);
  addGameObjs(id);
  hideenAllNameObj();
  return true;
}

// Tags 1 .. 10 on the top row, 11 .. 20 on the bottom row; each picture (odd tag) is followed by
// its word (even tag) 80 design pixels above it.
void Game659GameSence::addGameObjs(int page) {
  objList.clear();
  for (int row = 0; row < 2; ++row) {
    const int pictureY = row == 0 ? 240 : 400;
    for (int column = 0; column < 5; ++column) {
      // The third column of the bottom row gives 10 + 4 + 1 = 15 for the picture and 16 for its
      // word.
      const int tag = row * 10 + column * 2 + 1;
      for (int t : {tag, tag + 1}) {
        const bool picture = t == tag;
        const GYPoint at(kColumnX[column], picture ? pictureY : pictureY - 80);
        const float k = picture ? 0.75f : 1.0f;
        char file[64];
        std::snprintf(file, sizeof file, "%s%d%s%d%s", "game659_", page, "_", t, ".png");
        addObjSprite(file, static_cast<float>(at.getGl_X()), static_cast<float>(at.getGl_Y()), k, k, t);
      }
    }
  }
}

void Game659GameSence::addObjSprite(const char* file, float x, float y, float scaleX, float scaleY, int tag) {
  RefPtr<Sprite> sprite = Sprite::create(file);
  sprite->setPosition(winWidth / 800 * x, winHeight / 480 * y);
  designScale(sprite.get(), scaleX, scaleY);
  sprite->setTag(tag);
  addChild(sprite.get());
  // The list holds plain pointers; the sprites stay alive as children of the layer.
  objList.push_back(sprite.get());
}

void Game659GameSence::hideenAllNameObj() {
  for (Sprite* obj : objList)
    if (obj->tag() % 2 == 0 && obj->isVisible()) obj->setVisible(false);
}

void Game659GameSence::showObjNameObj(int tag) {
  for (Sprite* obj : objList) {
    if (obj->tag() != tag + 1) continue;
    obj->setVisible(true);
    return;
  }
}

bool Game659GameSence::onTouchBegan(Touch* touch) {
  const Vec2 p = touch->location;
  if (hits(backSprite, p)) {
    keyback();
  } else if (hits(prevSprite, p)) {
    turnPage(getPrevId(), prevSprite, false);
  } else if (hits(nextSprite, p)) {
    turnPage(getNextId(), nextSprite, true);
  } else {
    // The first object whose box holds the point decides, even a hidden word that covers a picture.
    for (Sprite* obj : objList) {
      if (!hits(obj, p, true)) continue;
      if (obj->isVisible()) objTouched(obj);
      break;
    }
  }
  return true;
}

void Game659GameSence::objTouched(Sprite* obj) {
  const int tag = obj->tag();
  const bool picture = tag % 2 == 1;
  if (picture) {
    // Clearing all words first leaves just the touched picture's word showing.
    hideenAllNameObj();
    showObjNameObj(tag);
  }
  // The factor repeats the one given in addGameObjs, 0.75 for pictures and 1 for words; change
  // both together.
  scaleOnce(obj, picture ? 0.75f : 1.0f);
  if (!GameUtil::isSoundOpen) return;
  current().audio().stopAllEffects();
  char clip[64];
  // Word 16 on page 1 goes back to tag 15 and plays game659_1_15.mp3, the same clip as its
  // picture.
  std::snprintf(clip, sizeof clip, "%s%d%s%d%s", "game659_", id, "_", picture ? tag : tag - 1, ".mp3");
  playEffect(clip, true);
}

void Game659GameSence::turnPage(int toId, Sprite* arrow, bool forward) {
  if (GameUtil::isSoundOpen) {
    // Cuts off a clip still playing before the click, so it does not run on into the next page.
    current().audio().stopAllEffects();
    playClick(true);
  }
  scaleOnce(arrow, 1);
  // Must precede the new scene, whose initSence picks background and pictures by id.
  id = toId;
  replaceSence(sceneWithLayer<Game659GameSence>(), forward ? SenceTransition::MoveInRight : SenceTransition::MoveInLeft,
               0.6f);
}

void Game659GameSence::keyback() {
  playClick(true);
  replaceSence(GateSence::createSceneAtSavedItem(), SenceTransition::FadeDown);
}
