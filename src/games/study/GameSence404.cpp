/*
 * Builds the study card of one item and maps read-aloud steps to sprites and clips. Three statics
 * select group, item and automatic reading; createScene sets them before the layer exists, since
 * the constructor already needs the step count. Steps count from 1 and index two parallel lists,
 * the clips of the group and the sprites added by addCardSprites, so both must keep the same order
 * and length.
 */
#include "games/study/GameSence404.h"

#include "common/Cycle.h"
#include "common/SenceFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "games/study/GameSence404Record.h"
#include "games/study/GameSence404Table.h"
#include "games/study/GameSence404Write.h"
#include "games/study/RecordTable.h"
#include "store/SqliteManager.h"

using namespace engine;

int GameSence404::typeId = 1;
int GameSence404::id = 1;
bool GameSence404::isAutoPlay = false;

namespace {

struct Group {
  int items;
  // The clip suffix of each step, in step order.
  std::vector<const char*> clips;
};

// Group 1 has seven steps: picture, four tones, word and description. Its picture and its first
// tone share _1.mp3, which is why that suffix stands twice. Group 2 has three steps and group 3
// one; other numbers give null, which itemCountOf and stepCountOf turn into 0.
const Group* groupOf(int typeId) {
  static const Group groups[] = {
      {24, {"_1.mp3", "_1.mp3", "_2.mp3", "_3.mp3", "_4.mp3", "_ci.mp3", "_desc.mp3"}},
      {23, {"_1.mp3", "_ci.mp3", "_desc.mp3"}},
      {16, {"_1.mp3"}},
  };
  return typeId >= 1 && typeId <= 3 ? &groups[typeId - 1] : nullptr;
}

}  // namespace

int GameSence404::itemCountOf(int group) {
  const Group* g = groupOf(group);
  return g ? g->items : 0;
}

int GameSence404::stepCountOf(int group) {
  const Group* g = groupOf(group);
  return g ? static_cast<int>(g->clips.size()) : 0;
}

std::string GameSence404::stepClip(int group, int item, int step) {
  // The range check also covers an unknown group: its step count is 0, so the null from groupOf is
  // not dereferenced below.
  if (step < 1 || step > stepCountOf(group)) return "";
  return GameSence404Write::itemPicture(group, item, groupOf(group)->clips[step - 1]);
}

RefPtr<Scene> GameSence404::createScene(int group, int item, bool autoPlay) {
  typeId = group;
  id = item;
  isAutoPlay = autoPlay;
  return sceneWithLayer<GameSence404>();
}

RefPtr<GameSence404> GameSence404::create() {
  return createSenceLayer<GameSence404>();
}

GameSence404::GameSence404() : ReadAloudSence(stepCountOf(typeId), ReadAloudCursor::AtEnd::Finish, isAutoPlay) {}

GameSence404::~GameSence404() = default;

int GameSence404::getNextId() {
  return nextInCycle(id, itemCountOf(typeId));
}

int GameSence404::getPrevId() {
  return prevInCycle(id, itemCountOf(typeId));
}

bool GameSence404::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  loadPlayPictures("gamestudy_btn_play.png", "gamestudy_btn_pause.png");
  sqliteManager = storeWithTable(&SqliteManager::createTable_font_game404);
  addBackground(typeId == 1 || typeId == 2 ? "game404_gamebg.png" : "game404_gamebg_zt.png");
  backSprite = addSprite("btn_fallback.png", 92, 90, 0.9f);
  addTitle();
  addCardSprites();
  addPlaySprite(26, 9, 0.8f);
  prevArrow = addSprite("gamestudy_btn_prev.png", 11, 9, 0.8f);
  nextArrow = addSprite("gamestudy_btn_next.png", 41, 9, 0.8f);
  addButton("game404_game_btn_write.png", 1, 65);
  addButton("game404_game_btn_record.png", 2, 85);
  return true;
}

void GameSence404::addTitle() {
  const std::string title = text(formatName("game404_type_", typeId, "")) + " " + std::to_string(id);
  RefPtr<Label> label = Label::createWithTTF(title, "fonts/huawenyuanti.ttf", 30);
  label->setAnchorPoint({0, 0.5f});
  label->setTextColor({255, 255, 255});
  placeAt(label.get(), 12, 75);
  designScale(label.get(), 0.5f);
  addChild(label.get());
}

void GameSence404::addCardSprites() {
  // Sprites are pushed in reading order to match the clip list: for group 1 the picture is step 1,
  // tones 1 to 4 are steps 2 to 5, the word is 6 and the description 7. k is kept beside the
  // sprite so its scale can be restored.
  steps.clear();
  const std::string picture = GameSence404Write::itemPicture(typeId, id, ".jpg");
  // An empty name means the group does not exist; steps stays empty, so stepSprite answers null
  // and readStep does nothing.
  if (picture.empty()) return;
  steps.push_back({addSprite(picture, 26, 45, 0.9f), 0.9f});
  if (typeId == 1) {
    const float toneY[] = {64, 51, 38, 25};
    for (int t = 1; t <= 4; ++t) {
      const std::string tone = GameSence404Write::itemPicture(typeId, id, formatName("_", t, ".png"));
      steps.push_back({addSprite(tone, 50.8f, toneY[t - 1], 0.4f), 0.4f});
    }
  }
  if (typeId == 1 || typeId == 2) {
    steps.push_back({addSprite(GameSence404Write::itemPicture(typeId, id, "_ci.png"), 75, 57, 0.4f), 0.4f});
    steps.push_back({addSprite(GameSence404Write::itemPicture(typeId, id, "_desc.png"), 75, 35, 0.4f), 0.4f});
  }
}

void GameSence404::addButton(const char* picture, int tag, float x) {
  widthScale(addTaggedButton(picture, tag, x, 9, [this](Ref* sender, int type) { onButtonClicked(sender, type); }),
             0.5f);
}

Sprite* GameSence404::stepSprite(int step) const {
  return step >= 1 && step <= static_cast<int>(steps.size()) ? steps[step - 1].sprite : nullptr;
}

int GameSence404::stepAt(Vec2 point) const {
  for (size_t i = 0; i < steps.size(); ++i)
    if (hits(steps[i].sprite, point)) return static_cast<int>(i) + 1;
  return 0;
}

void GameSence404::readStep(int step, bool tapped) {
  Sprite* sprite = stepSprite(step);
  if (!sprite) return;
  // A tap stops running animations and scales the sprite once; reading in sequence keeps the
  // current sprite scaling until the next step or a pause.
  if (tapped) {
    allStopScaleBigToSmallRepeat();
    playOne(stepClip(typeId, id, step));
    scaleOnce(sprite, steps[step - 1].k);
    return;
  }
  playOne(stepClip(typeId, id, step));
  // Stopping comes first because it clears the actions of the whole card, which would include one
  // just started on this sprite.
  allStopScaleBigToSmallRepeat();
  scaleBigToSmallRepeat(sprite);
}

void GameSence404::allStopScaleBigToSmallRepeat() {
  for (const CardSprite& s : steps) {
    s.sprite->stopAllActions();
    // An action stopped midway can leave the sprite at an in-between size, so the design scale is
    // set again.
    designScale(s.sprite, s.k);
  }
}

void GameSence404::playOne(const std::string& clip) {
  playSpokenClip(clip);
}

RefPtr<Scene> GameSence404::newPageScene() const {
  // Takes group and item from the statics, so the page number must be changed before this is
  // called.
  return sceneWithLayer<GameSence404>();
}

RefPtr<Scene> GameSence404::backScene() const {
  return GameSence404Table::createScene(typeId);
}

void GameSence404::onButtonClicked(Ref* sender, int eventType) {
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended)) return;
  playClick(false);
  const int tag = static_cast<Node*>(sender)->tag();
  if (tag != 1 && tag != 2) return;
  unscheduleUpdate();
  replaceSence(tag == 1 ? GameSence404Write::createScene(typeId, id) : GameSence404Record::createScene(typeId, id));
}
