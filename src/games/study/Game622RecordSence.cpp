/*
 * Supplies the word-card query, pictures and row handling to the shared list in RecordListSence,
 * which receives kLayout through the constructor and works through the overrides here. The static
 * itemNo serves only the way back, because the query reads the records of all items.
 */
#include "games/study/Game622RecordSence.h"

#include "common/SenceFactory.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Layout.h"
#include "games/study/Game622GameSence.h"
#include "games/study/WordCharacters.h"
#include "store/SqliteManager.h"

using namespace engine;

int Game622RecordSence::itemNo = 1;

namespace {

const RecordListLayout kLayout{
    "select * from t_font_game622 order by id desc",
    "game622_gamebg.png",
    "btn_fallback4.png",
    false,
    "game622_record_listbg.png",
    "game622_record_listbg_light.png",
    {"game622_write_demobg.png", 50, 66, 0.418f},
    "game622_write_userbg.png",
    {0.75f, 0.4f},
    0.41f,
    "game622_record_list_btn_del.png",
    "game622_record_list_btn_del_light.png",
    0.49f,
};

}  // namespace

RefPtr<Scene> Game622RecordSence::createScene(int item) {
  itemNo = item;
  return sceneWithLayer<Game622RecordSence>();
}

RefPtr<Game622RecordSence> Game622RecordSence::create() {
  return createSenceLayer<Game622RecordSence>();
}

Game622RecordSence::Game622RecordSence() : RecordListSence(kLayout) {}

void Game622RecordSence::addModel(ui::Layout* card, const SqliteRow& row) {
  // The word comes from the row's own item_no, since the list mixes items. A row with item_no 3
  // and font_index 2 shows the second character of the text "game622_objcn_3".
  const std::string word = text(formatName("game622_objcn_", integerOf(row, "item_no"), ""));
  RefPtr<Label> label = Label::createWithTTF(wordCharacter(word, integerOf(row, "font_index")), "fonts/kt.ttf", 180);
  label->setPosition(card->pointAtPercent(50, 66));
  label->setScale(0.5f);
  label->setTextColor({0, 0, 0});
  card->addChild(label.get());
}

std::string Game622RecordSence::cardClip(const SqliteRow&) {
  return "";
}

bool Game622RecordSence::deleteRow(SqliteManager& store, int id) {
  return store.deleteTable_font_game622(id);
}

RefPtr<Scene> Game622RecordSence::backScene() {
  // The word card reopens with autoplay off, so it stays put until the user moves on.
  return Game622GameSence::createScene(itemNo, false);
}
