/*
 * Builds the page of one character from pictures, texts and a clip named by its number, and turns
 * pages by replacing the scene. The static id carries the character: createScene and turnPage set
 * it, and the new layer's initSence reads it. The first tick of update speaks the word; later
 * ticks, with autoplay on, wait for the clip to end and then turn forward. A tap on the picture,
 * the animation or the pinyin speaks the word again.
 */
#include "games/study/GameSence301.h"

#include "common/Cycle.h"
#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "games/study/Game301GateSence.h"
#include "games/study/GameSence301Record.h"
#include "games/study/GameSence301Write.h"
#include "games/study/RecordTable.h"
#include "store/SqliteManager.h"

using namespace engine;

int GameSence301::id = 1;
bool GameSence301::isAutoPlay = false;

namespace {

const Color3B kBlack{0, 0, 0};
const Color3B kCaption{89, 73, 63};
constexpr const char* kFont = "fonts/huawenyuanti.ttf";

}  // namespace

RefPtr<Scene> GameSence301::createScene(int characterId, bool autoPlay) {
  id = characterId;
  isAutoPlay = autoPlay;
  return sceneWithLayer<GameSence301>();
}

RefPtr<GameSence301> GameSence301::create() {
  return createSenceLayer<GameSence301>();
}

GameSence301::GameSence301() = default;
GameSence301::~GameSence301() = default;

int GameSence301::getNextId() {
  return nextInCycle(id, Game301GateSence::characterCount);
}

int GameSence301::getPrevId() {
  return prevInCycle(id, Game301GateSence::characterCount);
}

bool GameSence301::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  tickCount = 0;
  // Stored on entry, not on leaving, so every page turn also updates the remembered character.
  current().settings().setInt("itemId_game301", id);
  sqliteManager = storeWithTable(&SqliteManager::createTable_font_game301);

  addBackground("game301_gamebg.png");
  backSprite = addSprite("btn_fallback2.png", 92, 90, 0.9f);
  RefPtr<Label> number = Label::createWithTTF(std::to_string(id), kFont, 15);
  number->setAnchorPoint({0, 0.5f});
  number->setTextColor(kBlack);
  placeAt(number.get(), 15, 75);
  designScale(number.get(), 1);
  addChild(number.get());

  picSprite = addSprite(formatName("game301_", id, "_pic.png"), 30, 45, picScale);
  animSprite = addSprite(formatName("game301_", id, "_anim1.png"), 67, 50, animScale);
  // The number of frames differs from character to character, so it is read from a text resource:
  // character 5 uses "game301_anim_num_5". The sprite starts on the "_anim1" picture, the first of
  // the series.
  const int frames = integerText(formatName("game301_anim_num_", id, ""));
  runAnimRepeatForever(animSprite, formatName("game301_", id, "_anim"), frames, 0.6f);

  RefPtr<Label> pinyin = Label::createWithTTF(text(formatName("game301_py_", id, "")), kFont, 80);
  pinyin->setTextColor(kBlack);
  placeAt(pinyin.get(), 67, 70);
  designScale(pinyin.get(), pinyinScale);
  addChild(pinyin.get());
  pinyinLabel = pinyin.get();

  buildCaptions();
  prevSprite = addSprite("gamebaby_btn_prev.png", 5, 45, 0.9f);
  nextSprite = addSprite("gamebaby_btn_next.png", 95, 45, 0.9f);
  addButton("game301_game_btn_write.png", 1, 65, 10);
  addButton("game301_game_btn_record.png", 2, 35, 10);
  return true;
}

void GameSence301::buildCaptions() {
  struct Row {
    const char* captionKey;
    float captionX, y;
    const char* valuePrefix;
    const char* valueFont;  // null: the system font
    float valueX;
  };
  // The table can be static although id changes, because it holds only key prefixes; the full key,
  // such as "game301_bs_5", is formed in the loop for the current character.
  static const Row rows[] = {
      {"game301_bushou", 57, 31, "game301_bs_", nullptr, 62},
      {"game301_bihua", 75, 31, "game301_bh_", nullptr, 80},
      {"game301_zuci", 57, 23, "game301_ci_", kFont, 62},
  };
  for (const Row& row : rows) {
    RefPtr<Label> caption = Label::createWithTTF(text(row.captionKey), kFont, 35);
    caption->setTextColor(kCaption);
    placeAt(caption.get(), row.captionX, row.y);
    designScale(caption.get(), 0.5f);
    addChild(caption.get());

    const std::string value = text(formatName(row.valuePrefix, id, ""));
    RefPtr<Label> label = row.valueFont ? Label::createWithTTF(value, row.valueFont, 30)
                                        : Label::createWithSystemFont(value, "Arial", 30);
    label->setTextColor(kBlack);
    // Values are anchored at their left edge, so texts of different lengths all start at valueX
    // beside their caption and grow to the right.
    label->setAnchorPoint({0, 0.5f});
    placeAt(label.get(), row.valueX, row.y);
    designScale(label.get(), 0.5f);
    addChild(label.get());
  }
}

void GameSence301::addButton(const std::string& picture, int tag, float x, float y) {
  widthScale(addTaggedButton(picture, tag, x, y, [this](Ref* sender, int type) { onButtonClicked(sender, type); }),
             0.5f);
}

void GameSence301::update(float) {
  // The counter is read before it is raised, so the first tick sees 0. That tick only starts the
  // clip and returns; the autoplay test waits for a later tick, when the clip has had time to
  // start.
  const int n = tickCount++;
  if (n == 0) {
    playWord();
    return;
  }
  // There is no fixed time per page: the page stays while the clip plays and turns on the first
  // later tick that finds it finished.
  if (isAutoPlay && !current().audio().isMusicPlaying()) turnPage(getNextId(), true);
}

void GameSence301::playWord() {
  playSpokenClip(formatName("game301_", id, ".mp3"));
}

void GameSence301::turnPage(int toId, bool forward) {
  // The timer must stop before id changes. A tick during the page turn would call getNextId on the
  // new id, so a turn from 5 to 6 could run on to 7 and skip a page.
  unscheduleUpdate();
  id = toId;
  // isAutoPlay is left as it is, so autoplay carries on through turned pages, including those
  // turned with the arrows.
  replaceSence(sceneWithLayer<GameSence301>(),
               forward ? SenceTransition::PageTurnForward : SenceTransition::PageTurnBackward);
}

bool GameSence301::onTouchBegan(Touch* touch) {
  const Vec2 p = touch->location;
  if (hits(backSprite, p)) {
    keyback();
    return true;
  }
  // Each node is paired with its resting scale from initSence, which scaleOnce needs as the base
  // of the pulse. The list is tried in order and the first hit ends the search, so where two nodes
  // overlap a tap pulses one of them and speaks once.
  struct Pulse {
    Node* node;
    float k;
  };
  for (const Pulse& pulse :
       {Pulse{picSprite, picScale}, Pulse{animSprite, animScale}, Pulse{pinyinLabel, pinyinScale}}) {
    if (!hits(pulse.node, p)) continue;
    scaleOnce(pulse.node, pulse.k);
    playWord();
    return true;
  }
  if (hits(nextSprite, p)) {
    turnPage(getNextId(), true);
  } else if (hits(prevSprite, p)) {
    turnPage(getPrevId(), false);
  }
  return true;
}

void GameSence301::onButtonClicked(Ref* sender, int eventType) {
  // A press also reports its beginning and its moves; acting on the end alone gives one click
  // sound and one change of scene per press.
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended)) return;
  playClick(false);
  const int tag = static_cast<Node*>(sender)->tag();
  // Tags 1 and 2 are the ones initSence gives the write and record buttons. Both screens receive
  // id, so they open on the character shown here.
  if (tag == 1) replaceSence(GameSence301Write::createScene(id));
  if (tag == 2) replaceSence(GameSence301Record::createScene(id));
}

void GameSence301::keyback() {
  playClick(false);
  unscheduleUpdate();
  replaceSence(Game301GateSence::createScene(id));
}
