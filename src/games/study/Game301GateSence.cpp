/*
 * Builds a scrolling strip of character cards and opens the study page of the card chosen.
 * initSence() creates the strip, fills it in number order and then scrolls to itemNo, a static
 * that createScene() sets. Choices arrive through selectedItemEvent(), while onTouchEnded() looks
 * only at the back button. Since cards carry no number of their own, their position in the strip
 * is what tells which character was meant.
 */
#include "games/study/Game301GateSence.h"

#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "games/study/GameSence301.h"
#include "games/study/Int2Str.h"
#include "shell/GateSence.h"

using namespace engine;

int Game301GateSence::itemNo = 1;

RefPtr<Scene> Game301GateSence::createScene(int item) {
  itemNo = item;
  return sceneWithLayer<Game301GateSence>();
}

RefPtr<Game301GateSence> Game301GateSence::create() {
  return createSenceLayer<Game301GateSence>();
}

bool Game301GateSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  addBackground("game301_gatebg.png");
  backSprite = addSprite("btn_fallback.png", 92, 90, 1);
  // The order matters: addCard() appends to the strip made here, and the jump below needs the
  // cards in place.
  buildStrip();
  for (int i = 1; i <= characterCount; ++i) addCard(i);
  // Items count from 0, so character 1 is item 0. The two halves line up the middle of the card
  // with the middle of the strip.
  listView->jumpToItem(itemNo - 1, {0.5f, 0.5f}, {0.5f, 0.5f});
  return true;
}

void Game301GateSence::buildStrip() {
  listView = addListStrip({800, 380}, 10, 50, 40);
}

// The factors inside a card are plain: the strip carries the window's design scale.
void Game301GateSence::addCard(int number) {
  RefPtr<ui::Button> button = ui::Button::create("game301_gate_listbg.png", "game301_gate_listbg_light.png");
  button->setScale(0.4f, 0.45f);
  button->setScale9Enabled(true);
  RefPtr<ui::Layout> card = ui::Layout::create();
  const Size size = button->normalTextureSize();
  // The card takes the size the scaled button covers, so neighbours in the strip neither overlap
  // nor gape: a texture of 100 x 200 gives a card of 40 x 90. It is set before any
  // pointAtPercent() call, as those points depend on it.
  card->setContentSize({size.width * 0.4f, size.height * 0.45f});
  button->setPosition(card->pointAtPercent(50, 50));
  card->addChild(button.get());

  RefPtr<Label> label = Label::createWithTTF(int2str(number), "fonts/huawenyuanti.ttf", 25);
  label->setTextColor({255, 255, 255});
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(card->pointAtPercent(50, 94));
  card->addChild(label.get());

  RefPtr<Sprite> picture = Sprite::create(formatName("game301_", number, "_pic.png"));
  picture->setPosition(card->pointAtPercent(50, 65));
  picture->setScale(0.4f);
  card->addChild(picture.get());

  RefPtr<Sprite> frame = Sprite::create(formatName("game301_", number, "_anim1.png"));
  frame->setPosition(card->pointAtPercent(50, 25));
  frame->setScale(0.5f);
  card->addChild(frame.get());
  listView->pushBackItem(card.get());
}

void Game301GateSence::selectedItemEvent(Ref*, int eventType) {
  // Other list events, such as the start of a press, are ignored, so a tap opens the page once, on
  // release.
  if (eventType != static_cast<int>(ui::ListView::EventType::SelectionEnd)) return;
  playClick(false);
  // Turns the list index back into a character number: index 0 opens character 1. This holds only
  // while cards are added in order without gaps.
  replaceSence(GameSence301::createScene(listView->selectedIndex() + 1, false));
}

void Game301GateSence::onTouchEnded(Touch* touch) {
  if (hits(backSprite, touch->location)) keyback();
}

void Game301GateSence::keyback() {
  playClick(false);
  replaceSence(GateSence::createSceneAtSavedItem());
}
