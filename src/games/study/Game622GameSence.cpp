/*
 * Shows one word card and moves between cards by replacing the whole scene instead of redrawing in
 * place. The statics itemNo and isAutoPlay carry the target card and the autoplay state into the
 * new layer, whose initSence copies itemNo into currentItem and builds the screen from it. The
 * arrows, the strip and the timer all end in showCard, which sets both statics before it creates
 * the next scene. With autoplay on, update counts ticks and turns to the next card; a manual move
 * stops the timer first and switches autoplay off.
 */
#include "games/study/Game622GameSence.h"

#include "common/Cycle.h"
#include "common/GameUtil.h"
#include "common/SenceFactory.h"
#include "common/TextPieces.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "games/study/RecordTable.h"
#include "games/study/WordCharacters.h"
#include "shell/GateSence.h"
#include "store/SqliteManager.h"

using namespace engine;

int Game622GameSence::itemNo = 1;
bool Game622GameSence::isAutoPlay = false;

namespace {

const Color3B kBlack{0, 0, 0};
constexpr const char* kRoundFont = "fonts/huawenyuanti.ttf";

// addButton puts these values on the buttons as node tags, and onButtonClicked switches on them to
// tell the buttons apart.
enum Tag {
  Back = 1,
  PlayPause = 2,
  Next = 3,
  Prev = 4,
  Write = 5,
  WriteRecord = 6,
  SoundCn = 7,
  SoundEn = 8,
  Call = 9
};
// The values are tied to the order of kPrefixes in playObjVoice, which is indexed by kind - 1:
// VoiceEn is 2 and picks the second prefix, "game622_objen_".
enum Voice { VoiceCall = 1, VoiceEn = 2, VoiceCn = 3 };

}  // namespace

RefPtr<Scene> Game622GameSence::createScene(int item, bool autoPlay) {
  itemNo = item;
  isAutoPlay = autoPlay;
  return sceneWithLayer<Game622GameSence>();
}

RefPtr<Game622GameSence> Game622GameSence::create() {
  return createSenceLayer<Game622GameSence>();
}

Game622GameSence::Game622GameSence() = default;
Game622GameSence::~Game622GameSence() = default;

int Game622GameSence::getNextObjId(int n) {
  return nextInCycle(n, cardCount);
}

int Game622GameSence::getPrevObjId(int n) {
  return prevInCycle(n, cardCount);
}

void Game622GameSence::split(const std::string& text, const std::string& delimiters, std::vector<std::string>* out) {
  splitText(text, delimiters, out);
}

float Game622GameSence::labelX(int count, int i) {
  // Every row is centred on 77%, the middle of the word frames. Two labels stand at 71 and 83, so
  // labelX(2, 1) reads rows[1][1] and gives 83. A count outside 1 to 3, or an index outside the
  // row, gives 0 instead of reading past the table.
  static const std::vector<float> rows[] = {{77}, {71, 83}, {67, 77, 87}};
  if (count < 1 || count > 3 || i < 0 || i >= count) return 0;
  return rows[count - 1][static_cast<size_t>(i)];
}

bool Game622GameSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  sqliteManager = storeWithTable(&SqliteManager::createTable_font_game622);
  tickCount = 0;
  ticksPerCard = 3;
  // currentItem is this layer's own copy. showCard changes the static itemNo while this screen is
  // still visible in the transition, so code that means the card on display has to use
  // currentItem.
  currentItem = itemNo;

  addBackground("game622_gamebg.png");
  backSprite = addSprite("btn_fallback4.png", 93, 92, 0.9f);
  Sprite* frame = addSprite("game622_top_bg1.png", 38, 55, 1);
  designScale(frame, 0.95f, 0.68f);
  addButton(formatName("game622_obj_", currentItem, ".png"), Call, 38, 55, 0.7f, true);
  addButton("game622_btn_back.png", Back, 8, 90, buttonScale, false)->setVisible(false);
  addButton("game622_btn_prev.png", Prev, 8, 72, buttonScale, false);
  addButton("game622_btn_next.png", Next, 8, 57, buttonScale, false);
  // The pointer is kept because the play button swaps its picture in place. The picture shows what
  // a press will do, so it is the pause sign while autoplay runs.
  playButton =
      addButton(isAutoPlay ? "game622_btn_pause.png" : "game622_btn_play.png", PlayPause, 8, 42, buttonScale, false);
  addButton("game622_btn_write.png", Write, 8, 44, buttonScale, false)->setVisible(false);
  addButton("game622_btn_writerecord.png", WriteRecord, 8, 32, buttonScale, false)->setVisible(false);
  designScale(addSprite("game622_bottom_bg1.png", 77, 71, 1), 0.65f, 0.45f);
  addButton("game622_btn_sound.png", SoundCn, 95, 71, 0.45f, true);
  addWordLabels();
  buildStrip();
  playObjVoice(currentItem, VoiceCn);
  return true;
}

ui::Button* Game622GameSence::addButton(const std::string& picture, int tag, float x, float y, float k,
                                        bool widthOnly) {
  ui::Button* button =
      addTaggedButton(picture, tag, x, y, [this](Ref* sender, int type) { onButtonClicked(sender, type); });
  if (widthOnly) {
    widthScale(button, k);
  } else {
    designScale(button, k);
  }
  return button;
}

// The pinyin syllables over the characters, then the second frame with the transcription and the
// English word.
void Game622GameSence::addWordLabels() {
  std::vector<std::string> syllables;
  // A text such as "ping-guo" is cut at the hyphen into two syllables, which labelX then sets at
  // 71% and 83%.
  split(text(formatName("game622_objpy_", currentItem, "")), "-", &syllables);
  addLabelRow(syllables, kRoundFont, 66, 78.5f);
  const std::string word = text(formatName("game622_objcn_", currentItem, ""));
  std::vector<std::string> characters;
  // wordCharacter counts characters from 1, hence the loop bounds. The characters go through the
  // same labelX positions as the syllables, so each syllable stands above its character when both
  // rows have the same number of pieces.
  for (int j = 1; j <= wordCharacterCount(word); ++j) characters.push_back(wordCharacter(word, j));
  addLabelRow(characters, "fonts/kt.ttf", 130, 67.5f);

  designScale(addSprite("game622_bottom_bg1.png", 77, 40, 1), 0.65f, 0.45f);
  addButton("game622_btn_sound.png", SoundEn, 95, 40, 0.45f, true);
  const std::string phonetic = "[" + text(formatName("game622_objyb_", currentItem, "")) + "]";
  addCardLabel(phonetic, nullptr, 70, 77, 45.5f);
  addCardLabel(text(formatName("game622_objen_", currentItem, "")), kRoundFont, 80, 77, 35.5f);
}

void Game622GameSence::addLabelRow(const std::vector<std::string>& pieces, const char* font, float size, float y) {
  const int count = static_cast<int>(pieces.size());
  for (int i = 0; i < count; ++i) addCardLabel(pieces[static_cast<size_t>(i)], font, size, labelX(count, i), y);
}

// A black label at factor 0.5 in a TrueType font, or in the system font when `font` is null.
Label* Game622GameSence::addCardLabel(const std::string& value, const char* font, float size, float x, float y) {
  RefPtr<Label> label =
      font ? Label::createWithTTF(value, font, size) : Label::createWithSystemFont(value, "Arial", size);
  label->setTextColor(kBlack);
  placeAt(label.get(), x, y);
  designScale(label.get(), 0.5f);
  addChild(label.get());
  return label.get();
}

// The factors inside an item are plain: the strip carries the window's design scale.
void Game622GameSence::buildStrip() {
  listView = addListStrip({800, 150}, 2, 50, 13);
  for (int n = 1; n <= cardCount; ++n) {
    RefPtr<ui::Button> button = ui::Button::create("game622_listbg.png", "game622_listbg_light.png");
    button->setScale(0.52f);
    button->setScale9Enabled(true);
    RefPtr<ui::Layout> panel = ui::Layout::create();
    const Size size = button->normalTextureSize();
    // Scaling the button does not change the texture size read above, so the same 0.52 is applied
    // to the panel by hand: a picture 200 wide gives a panel 104 wide. The two factors have to
    // change together, or the buttons no longer fill their panels.
    panel->setContentSize({size.width * 0.52f, size.height * 0.52f});
    button->setPosition(panel->pointAtPercent(50, 50));
    panel->addChild(button.get());
    RefPtr<Sprite> thumbnail = Sprite::create(formatName("game622_obj_", n, ".png"));
    thumbnail->setPosition(panel->pointAtPercent(50, 43));
    thumbnail->setScale(0.35f);
    panel->addChild(thumbnail.get());
    listView->pushBackItem(panel.get());
  }
  // The strip counts from 0, so card 7 is centred as item 6. This has to follow the loop that
  // fills the strip.
  listView->jumpToItem(itemNo - 1, {0.5f, 0.5f}, {0.5f, 0.5f});
}

void Game622GameSence::stopVoice() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
}

void Game622GameSence::playObjVoice(int card, int kind) {
  // The running voice is stopped before the checks below, so a call silences the old clip even
  // when the sound is off or the kind is out of range.
  stopVoice();
  static const char* const kPrefixes[] = {"game622_objcall_", "game622_objen_", "game622_objcn_"};
  // The range test also guards the array access below, where kind - 1 must lie between 0 and 2.
  if (!GameUtil::isSoundOpen || kind < VoiceCall || kind > VoiceCn) return;
  current().audio().playMusic(formatName(kPrefixes[kind - 1], card, ".mp3"), false);
}

// Reaching the count, not passing it, turns the card: the outgoing screen ticks on through the fade.
void Game622GameSence::update(float) {
  if (!isAutoPlay) return;
  // With ticksPerCard at 3 the third tick turns the card. If the old screen ticks once more during
  // the fade, it compares 4 with 3 and does nothing, where a test for "at least" would start a
  // second change of scene.
  if (++tickCount == ticksPerCard) showCard(getNextObjId(currentItem), true, SenceTransition::Fade, 0.5f);
}

void Game622GameSence::showCard(int card, bool autoPlay, SenceTransition transition, float seconds) {
  // Both statics have to be set before sceneWithLayer runs, since the new layer reads them while
  // it is being built.
  itemNo = card;
  isAutoPlay = autoPlay;
  replaceSence(sceneWithLayer<Game622GameSence>(), transition, seconds);
}

void Game622GameSence::onButtonClicked(Ref* sender, int eventType) {
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended)) return;
  const int tag = static_cast<Node*>(sender)->tag();
  switch (tag) {
    case Back:
      keyback();
      break;
    case PlayPause:
      playClick(true);
      // Pausing cuts the voice but keeps the card. Resuming reads the word again and restarts the
      // count at 0, so the card gets its full three ticks however many had passed before the
      // pause.
      if (isAutoPlay) {
        stopVoice();
        isAutoPlay = false;
        playButton->loadTextureNormal("game622_btn_play.png");
      } else {
        playObjVoice(currentItem, VoiceCn);
        isAutoPlay = true;
        tickCount = 0;
        playButton->loadTextureNormal("game622_btn_pause.png");
      }
      break;
    case Next:
    case Prev:
      // The timer stops before the transition starts; otherwise a tick of this outgoing layer
      // could turn to yet another card during the slide.
      unscheduleUpdate();
      playClick(true);
      showCard(tag == Next ? getNextObjId(currentItem) : getPrevObjId(currentItem), false,
               tag == Next ? SenceTransition::SlideInRight : SenceTransition::SlideInLeft, 0.5f);
      break;
    case Write:
    case WriteRecord:
      unscheduleUpdate();
      playClick(true);
      break;
    case SoundCn:
    case SoundEn:
    case Call:
      // The three sound tags are mapped to voice kinds by name because their numbers differ:
      // SoundCn is 7 but VoiceCn is 3.
      playObjVoice(currentItem, tag == SoundCn ? VoiceCn : tag == SoundEn ? VoiceEn : VoiceCall);
      break;
    default:
      break;
  }
}

void Game622GameSence::selectedItemEvent(Ref*, int eventType) {
  if (eventType != static_cast<int>(ui::ListView::EventType::SelectionEnd)) return;
  unscheduleUpdate();
  playClick(true);
  // The selected index counts from 0, so the fourth thumbnail has index 3 and opens card 4.
  showCard(listView->selectedIndex() + 1, false, SenceTransition::Fade, 0.5f);
}

bool Game622GameSence::onTouchBegan(Touch* touch) {
  if (hits(backSprite, touch->location)) keyback();
  return true;
}

void Game622GameSence::keyback() {
  playClick(true);
  unscheduleUpdate();
  // Saves currentItem, the card this layer displays, and not the static that a started card change
  // may already have moved on.
  current().settings().setInt("itemId_game622", currentItem);
  replaceSence(GateSence::createSceneAtSavedItem(), SenceTransition::FlipX);
}
