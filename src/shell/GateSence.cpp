/*
 * Builds the scrolling icon list and turns a finished selection into a scene change. createScene
 * leaves the wanted position in a static, since the layer is created without arguments, and
 * initSence reads it to scroll the list. A selection is stored before its game is launched, and
 * createSceneAtSavedItem reopens the list from that value.
 */
#include "shell/GateSence.h"

#include "common/GameUtil.h"
#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "shell/GameLaunch.h"
#include "shell/LoadingSence.h"
#include "shell/MenuSence.h"

using namespace engine;

int GateSence::itemNo = 1;
bool GateSence::changeBgMusic = true;

RefPtr<Scene> GateSence::createScene(int item, bool changeMusic) {
  itemNo = item;
  changeBgMusic = changeMusic;
  return sceneWithLayer<GateSence>();
}

RefPtr<Scene> GateSence::createSceneAtSavedItem() {
  return createScene(current().settings().getInt("savedItemNo", 1), true);
}

RefPtr<GateSence> GateSence::create() {
  return createSenceLayer<GateSence>();
}

bool GateSence::initSence() {
  playBackgroundMusic("bgmusic_gate.mp3", true);
  addBackground("gatebg.png", true);
  backSprite = addSprite("btn_fallback4.png", 93, 90, 1);

  listView = addListStrip({800, 350}, 20, 50, 42);

  for (int i = 1; i <= LoadingSence::objNum; ++i) {
    RefPtr<ui::Button> icon = ui::Button::create(formatName("gate", i, ".png"));
    icon->setScale(0.8f);
    icon->setScale9Enabled(true);
    RefPtr<ui::Layout> item = ui::Layout::create();
    const Size size = icon->contentSize();
    // The cell uses the same 0.8 as the icon's scale, so an icon 200 wide gets a cell 160 wide.
    item->setContentSize({size.width * 0.8f, size.height * 0.8f});
    icon->setPosition(item->pointAtPercent(50, 50));
    item->addChild(icon.get());
    listView->pushBackItem(item.get());
  }
  // itemNo counts from 1, the list from 0.
  listView->jumpToItem(itemNo - 1);
  return true;
}

void GateSence::selectedItemEvent(Ref*, int eventType) {
  if (eventType != static_cast<int>(ui::ListView::EventType::SelectionEnd)) return;
  const int index = listView->selectedIndex();
  playClick(true);
  // Stored as a 1-based position, so index 3 is saved as 4, and saved even if launch finds no
  // scene.
  current().settings().setInt("savedItemNo", index + 1);
  launch(index);
}

void GateSence::launch(int index) {
  RefPtr<Scene> game = createGameScene(index);
  // A null scene leaves the list on screen.
  if (game) replaceSence(game);
}

void GateSence::onTouchEnded(Touch* touch) {
  if (hits(backSprite, touch->location, true)) keyback();
}

void GateSence::keyback() {
  playClick(true);
  replaceSence(MenuSence::createScene());
}
