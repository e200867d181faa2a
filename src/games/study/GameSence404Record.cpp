/*
 * Lists the stored drawings of the pinyin game from one table, highest id first, whatever group
 * they belong to. Model picture and clip come from the group and item saved in the row, with file
 * names built by GameSence404Write::itemPicture. The static pair set by createScene is separate
 * from the rows: it remembers the study card to go back to.
 */
#include "games/study/GameSence404Record.h"

#include "common/SenceFactory.h"
#include "games/study/GameSence404.h"
#include "games/study/GameSence404Write.h"
#include "store/SqliteManager.h"

using namespace engine;

int GameSence404Record::typeId = 1;
int GameSence404Record::fromId = 1;

namespace {

const RecordListLayout kLayout{
    "select * from t_font_game404 order by id desc",
    "game404recordbg.png",
    "btn_fallback.png",
    true,
    "game404record_listbg.png",
    "game404record_listbg_light.png",
    {"game404write_demobg.png", 50, 65, 0.35f},
    "game404write_userbg.png",
    {0.7f, 0.4f},
    0.4f,
    "game404record_list_btn_del.png",
    "game404record_list_btn_del_light.png",
    0.5f,
};

}  // namespace

RefPtr<Scene> GameSence404Record::createScene(int group, int item) {
  typeId = group;
  fromId = item;
  return sceneWithLayer<GameSence404Record>();
}

RefPtr<GameSence404Record> GameSence404Record::create() {
  return createSenceLayer<GameSence404Record>();
}

GameSence404Record::GameSence404Record() : RecordListSence(kLayout) {}

void GameSence404Record::addModel(ui::Layout* card, const SqliteRow& row) {
  const std::string picture =
      GameSence404Write::itemPicture(integerOf(row, "font_type"), integerOf(row, "font_index"), ".jpg");
  // A row with font_type 2 and font_index 7 shows game404_sm7.jpg; a type outside 1 to 3 yields an
  // empty name and the card goes without a model.
  if (!picture.empty()) addToCard(card, picture, 50, 65, 0.5f);
}

std::string GameSence404Record::cardClip(const SqliteRow& row) {
  return GameSence404Write::itemPicture(integerOf(row, "font_type"), integerOf(row, "font_index"), "_1.mp3");
}

bool GameSence404Record::deleteRow(SqliteManager& store, int id) {
  return store.deleteTable_font_game404(id);
}

RefPtr<Scene> GameSence404Record::backScene() {
  return GameSence404::createScene(typeId, fromId, false);
}
