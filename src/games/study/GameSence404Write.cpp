/*
 * Fits the shared handwriting screen to one pinyin item and holds the naming scheme for the item
 * files of this game. Group and item are statics set by createScene; the model picture, the
 * insert, the record list and the way back read them.
 */
#include "games/study/GameSence404Write.h"

#include <cstdio>

#include "common/SenceFactory.h"
#include "games/study/GameSence404.h"
#include "games/study/GameSence404Record.h"
#include "store/SqliteManager.h"

using namespace engine;

int GameSence404Write::typeId = 1;
int GameSence404Write::id = 1;

namespace {

const HandwritingLayout kLayout{
    "game404writebg.png",
    {"btn_fallback.png", 93, 90, 1},
    {"game404write_demobg.png", 22, 48, 0.7f},
    {"game404write_btn_clear.png", 14, 10, 0.45f},
    {"game404write_btn_save.png", 30, 10, 0.45f},
    {"game404write_userbg.png", 70, 40, 0.75f},
    "ef_right.mp3",
    "write_record2",
    "-> ",
    SenceTransition::FadeDown,
};

}  // namespace

RefPtr<Scene> GameSence404Write::createScene(int group, int item) {
  typeId = group;
  id = item;
  return sceneWithLayer<GameSence404Write>();
}

RefPtr<GameSence404Write> GameSence404Write::create() {
  return createSenceLayer<GameSence404Write>();
}

GameSence404Write::GameSence404Write() : HandwritingSence(kLayout) {}

// Clip names are built here too: group 2, item 7 and suffix _1.mp3 give game404_sm7_1.mp3. The
// item number is not checked, and a name over 255 characters is cut by snprintf.
std::string GameSence404Write::itemPicture(int group, int item, const char* suffix) {
  static const char* const kGroups[] = {"ym", "sm", "zt"};
  if (group < 1 || group > 3) return "";
  char name[256];
  std::snprintf(name, sizeof name, "game404_%s%d%s", kGroups[group - 1], item, suffix);
  return name;
}

void GameSence404Write::addModel() {
  const std::string picture = itemPicture(typeId, id, ".jpg");
  if (!picture.empty()) addSprite(picture, 22, 48, 1);
}

HandwritingSence::RecordInsert GameSence404Write::recordInsert() const {
  // Both numbers are copied into the closure, since the insert runs later and must store the item
  // that was drawn even if the statics have moved on.
  return [typeId = typeId, id = id](SqliteManager& store, const std::string& title, const std::string& path) {
    return store.insertTable_font_game404(typeId, id, title, path);
  };
}

void GameSence404Write::afterRecord() {
  drawingEnabled = false;
  leaveFor(GameSence404Record::createScene(typeId, id), SenceTransition::Fade);
}

RefPtr<Scene> GameSence404Write::backScene() {
  return GameSence404::createScene(typeId, id, false);
}
