/*
 * Sets up the shared handwriting screen for one character: a looping animation as the model, an
 * insert into the character game's table, and the scenes that follow. The character number is
 * static, so createScene stores it before the layer is built and later steps read it from there.
 */
#include "games/study/GameSence301Write.h"

#include "common/SenceFactory.h"
#include "engine/nodes/Sprite.h"
#include "games/study/GameSence301.h"
#include "games/study/GameSence301Record.h"
#include "store/SqliteManager.h"

using namespace engine;

int GameSence301Write::id = 1;

namespace {

const HandwritingLayout kLayout{
    "game301_writebg.png",
    {"btn_fallback3.png", 93, 90, 1},
    {"game301write_demobg.png", 22, 40, 0.48f},
    {"game301write_btn_clear.png", 48.5f, 55, 0.4f},
    {"game301write_btn_save.png", 48.5f, 25, 0.4f},
    {"game301write_userbg.png", 75, 40, 0.8f},
    "ef_right.mp3",
    "write_record",
    "-> ",
    SenceTransition::FadeDown,
};

}  // namespace

RefPtr<Scene> GameSence301Write::createScene(int characterId) {
  id = characterId;
  return sceneWithLayer<GameSence301Write>();
}

RefPtr<GameSence301Write> GameSence301Write::create() {
  return createSenceLayer<GameSence301Write>();
}

GameSence301Write::GameSence301Write() : HandwritingSence(kLayout) {}

void GameSence301Write::addModel() {
  Sprite* model = addSprite(formatName("game301_", id, "_anim1.png"), 22, 40, 1);
  // The frame count is looked up as a text under a key per character, game301_anim_num_5 for
  // character 5.
  const int frames = integerText(formatName("game301_anim_num_", id, ""));
  runAnimRepeatForever(model, formatName("game301_", id, "_anim"), frames, 0.6f);
}

HandwritingSence::RecordInsert GameSence301Write::recordInsert() const {
  // The number is captured by value because the insert runs after this method has returned, when
  // the static may have changed.
  return [id = id](SqliteManager& store, const std::string& title, const std::string& path) {
    return store.insertTable_font_game301(id, title, path);
  };
}

void GameSence301Write::afterRecord() {
  drawingEnabled = false;
  leaveFor(GameSence301Record::createScene(id), SenceTransition::Fade);
}

RefPtr<Scene> GameSence301Write::backScene() {
  return GameSence301::createScene(id, false);
}
