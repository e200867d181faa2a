/*
 * Presents 45 numbered poem titles as a scrolling list and opens the reader on the row chosen.
 * createScene stores the poem number in the static itemNo before the layer is built, and initSence
 * then reads it to centre that row. Poem numbers count from 1 while list rows count from 0, so
 * each crossing between the two adds or subtracts one.
 */
#include "games/study/Game51GateSence.h"

#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "games/study/GameSence51.h"
#include "games/study/Int2Str.h"
#include "shell/GateSence.h"

using namespace engine;

int Game51GateSence::itemNo = 1;

RefPtr<Scene> Game51GateSence::createScene(int item) {
  itemNo = item;
  return sceneWithLayer<Game51GateSence>();
}

RefPtr<Game51GateSence> Game51GateSence::create() {
  return createSenceLayer<Game51GateSence>();
}

bool Game51GateSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  addBackground("game51_gatebg.png");
  backSprite = addSprite("btn_fallback.png", 93, 90, 1);
  addSprite("game51_gate_title.png", 49, 65, 0.5f);
  listView = addVerticalListStrip({470, 200}, 0, 48.5f, 33);
  listView->setRotation(-0.2f);
  for (int i = 1; i <= poemCount; ++i) addRow(i);
  // The jump comes after the loop because it addresses rows by index: poem 12 is row 11, and that
  // row has to exist already.
  listView->jumpToItem(itemNo - 1, {0.5f, 0.5f}, {0.5f, 0.5f});
  return true;
}

// The factors inside a row are plain: the list carries the window's design scale.
void Game51GateSence::addRow(int number) {
  RefPtr<ui::Button> button = ui::Button::create("game51_gate_listitembg.png", "game51_gate_listitembg_light.png");
  button->setScale9Enabled(true);
  RefPtr<ui::Layout> panel = ui::Layout::create();
  // The panel takes the size of the button picture, so the percentages below are measured within
  // the row: the title starts 5% from the left and the number 88%.
  panel->setContentSize(button->normalTextureSize());
  button->setPosition(panel->pointAtPercent(50, 50));
  panel->addChild(button.get());
  const struct {
    std::string text;
    float size, x;
  } labels[] = {{text(formatName("game51_shi_", number, "_title")), 50, 5}, {int2str(number), 40, 88}};
  for (const auto& l : labels) {
    RefPtr<Label> label = Label::createWithTTF(l.text, "fonts/huawenyuanti.ttf", l.size);
    label->setTextColor({0, 0, 0});
    label->setScale(0.5f);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(panel->pointAtPercent(l.x, 50));
    panel->addChild(label.get());
  }
  listView->pushBackItem(panel.get());
}

void Game51GateSence::selectedItemEvent(Ref*, int eventType) {
  // Other list events are dropped here, so one tap opens one poem.
  if (eventType != static_cast<int>(ui::ListView::EventType::SelectionEnd)) return;
  playClick(false);
  replaceSence(GameSence51::createScene(listView->selectedIndex() + 1));
}

void Game51GateSence::onTouchEnded(Touch* touch) {
  if (hits(backSprite, touch->location)) keyback();
}

void Game51GateSence::keyback() {
  playClick(false);
  replaceSence(GateSence::createSceneAtSavedItem(), SenceTransition::FlipX);
}
