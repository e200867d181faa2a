/*
 * Shows the stored drawings of the character game, highest id first, on the shared record list
 * screen. RecordListSence gets the constant layout with query and pictures, while the overrides
 * supply the parts tied to this game's table and file names. The static character number set by
 * createScene outlives the layer and decides where the way back leads.
 */
#include "games/study/GameSence301Record.h"

#include "common/SenceFactory.h"
#include "games/study/GameSence301.h"
#include "store/SqliteManager.h"

using namespace engine;

int GameSence301Record::fromId = 1;

namespace {

const RecordListLayout kLayout{
    "select * from t_font_game301 order by id desc",
    "game301_recordbg.png",
    "btn_fallback.png",
    true,
    "game301_gate_listbg.png",
    "game301_gate_listbg_light.png",
    {nullptr, 0, 0, 0},
    "game301write_userbg.png",
    {0.75f, 0.4f},
    0.375f,
    "game301record_list_btn_del.png",
    "game301record_list_btn_del_light.png",
    0.5f,
};

}  // namespace

RefPtr<Scene> GameSence301Record::createScene(int characterId) {
  fromId = characterId;
  return sceneWithLayer<GameSence301Record>();
}

RefPtr<GameSence301Record> GameSence301Record::create() {
  return createSenceLayer<GameSence301Record>();
}

GameSence301Record::GameSence301Record() : RecordListSence(kLayout) {}

void GameSence301Record::addModel(ui::Layout* card, const SqliteRow& row) {
  // A row whose font_index is 7 shows game301_7_anim1.png, and cardClip names game301_7.mp3 for
  // it.
  addToCard(card, formatName("game301_", integerOf(row, "font_index"), "_anim1.png"), 50, 65, 0.5f);
}

std::string GameSence301Record::cardClip(const SqliteRow& row) {
  return formatName("game301_", integerOf(row, "font_index"), ".mp3");
}

bool GameSence301Record::deleteRow(SqliteManager& store, int id) {
  return store.deleteTable_font_game301(id);
}

RefPtr<Scene> GameSence301Record::backScene() {
  return GameSence301::createScene(fromId, false);
}
