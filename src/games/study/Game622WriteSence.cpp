/*
 * Takes the user through a word one character at a time, on top of the drawing and saving in
 * HandwritingSence. The statics itemNo and currentWriteFontIndex, which counts from 1, name the
 * character to write and are read while the layer is built. addModel shows that character and
 * counts the word's length. After a save, afterRecord calls changeToNext, which rebuilds the
 * screen for the next character or leaves for the record list.
 */
#include "games/study/Game622WriteSence.h"

#include <cstdio>

#include "common/GameUtil.h"
#include "common/SenceFactory.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Button.h"
#include "games/study/Game622GameSence.h"
#include "games/study/Game622RecordSence.h"
#include "games/study/WordCharacters.h"
#include "gif/InstantGifData.h"
#include "store/SqliteManager.h"

using namespace engine;

int Game622WriteSence::itemNo = 1;
int Game622WriteSence::currentWriteFontIndex = 1;

namespace {

const HandwritingLayout kLayout{
    "game622_gamebg.png",
    {"btn_fallback4.png", 92, 90, 0.9f},
    {"game622_write_demobg.png", 25, 47, 0.8f},
    {"game622_write_btn_clear.png", 17, 10, 0.5f},
    {"game622_write_btn_save.png", 33, 10, 0.5f},
    {"game622_write_userbg.png", 75, 40, 0.73f},
    "ef_success.mp3",
    "write_record",
    "->",
    SenceTransition::Fade,
};

}  // namespace

RefPtr<Scene> Game622WriteSence::createScene(int item, int fontIndex) {
  itemNo = item;
  currentWriteFontIndex = fontIndex;
  return sceneWithLayer<Game622WriteSence>();
}

RefPtr<Game622WriteSence> Game622WriteSence::create() {
  return createSenceLayer<Game622WriteSence>();
}

Game622WriteSence::Game622WriteSence() : HandwritingSence(kLayout) {}

std::string Game622WriteSence::word() const {
  char key[64];
  std::snprintf(key, sizeof key, "game622_objcn_%d", itemNo);
  return text(key);
}

// Hidden, so never touched; it would take the same way back as the back sprite.
void Game622WriteSence::addExtraButtons() {
  backButton = addButton({"game622_write_btn_back.png", 10, 10, 0.5f}, 3);
  backButton->setEnabled(true);
  backButton->setVisible(false);
}

// The stroke-order GIF when the pack has one that can be shown, else the character in a brush font.
void Game622WriteSence::addModel() {
  const std::string text = word();
  // changeToNext compares the index with this count, so it has to be set before a save can move
  // on.
  fontCount = wordCharacterCount(text);
  const std::string character = wordCharacter(text, currentWriteFontIndex);
  // The file name depends on the character alone, not on the item, so words that share a character
  // share its GIF.
  const std::string gif = "bihua/" + GameUtil::getFontUnicode16Str(character) + ".gif";
  Files& files = current().files();
  if (!character.empty() && files.exists(gif)) {
    // Creation can fail even though the file exists; a null result falls through to the label
    // below, so the user still gets a model.
    if (RefPtr<InstantGifData> sprite = InstantGifData::create(files.fullPath(gif).c_str())) {
      placeAt(sprite.get(), 25, 47);
      designScale(sprite.get(), 1);
      addChild(sprite.get());
      gifModel_ = sprite.get();
      return;
    }
  }
  RefPtr<Label> label = Label::createWithTTF(character, "fonts/kt.ttf", 360);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setTextColor({0, 0, 0});
  placeAt(label.get(), 25, 47);
  designScale(label.get(), 0.5f);
  addChild(label.get());
  labelModel_ = label.get();
}

HandwritingSence::RecordInsert Game622WriteSence::recordInsert() const {
  // The captures are copies taken now. The record therefore keeps its character even if
  // changeToNext raises the static index before the insert runs.
  return [itemNo = itemNo, index = currentWriteFontIndex](SqliteManager& store, const std::string& title,
                                                          const std::string& path) {
    return store.insertTable_font_game622(itemNo, index, title, path);
  };
}

void Game622WriteSence::afterRecord() {
  changeToNext();
}

void Game622WriteSence::changeToNext() {
  // For a word of two characters, the first save finds 1 < 2 and rebuilds the screen with index 2;
  // the second finds 2 < 2 false and goes to the records. The index is raised before create()
  // because the new layer reads it.
  if (currentWriteFontIndex < fontCount) {
    ++currentWriteFontIndex;
    RefPtr<Scene> scene = Scene::create();
    if (RefPtr<Game622WriteSence> next = create()) scene->addChild(next.get());
    leaveFor(scene, SenceTransition::Fade);
    return;
  }
  drawingEnabled = false;
  leaveFor(Game622RecordSence::createScene(itemNo), SenceTransition::Fade);
}

RefPtr<Scene> Game622WriteSence::backScene() {
  return Game622GameSence::createScene(itemNo, false);
}
