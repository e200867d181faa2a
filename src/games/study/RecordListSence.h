#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/BaseSence.h"
#include "store/SqliteQueries.h"

class SqliteManager;

namespace engine {
class Sprite;
}
namespace engine::ui {
class Layout;
class LazyLayout;
class ListView;
}  // namespace engine::ui

// What one game's record list reads and how its cards look.
struct RecordListLayout {
  struct Panel {
    const char* picture;  // null: the game has none
    float x, y, scale;
  };
  const char* query;
  const char* background;
  const char* backPicture;
  // The back picture is taken as the loading screen left it in the texture cache.
  bool backFromCache;
  const char* itemNormal;
  const char* itemPressed;
  Panel demoPanel;
  const char* board;
  // How the saved full-window writing is laid over the miniature board, and its share of the
  // window on screen.
  engine::Vec2 writingAnchor;
  float writingScale;
  const char* deleteNormal;
  const char* deletePressed;
  float deleteScale;
};

// The saved handwriting of one game, newest first, as a strip of cards: each shows the title, the
// model, a miniature board with the writing laid over it, and a delete button. Tapping a card
// replays its sound; deleting removes the row and the picture and hides the card, whose gap stays
// until the list is built again.
class RecordListSence : public BaseSence {
 public:
  ~RecordListSence() override;

  bool onTouchBegan(engine::Touch* touch) override;
  void keyback() override;
  void onButtonClicked(engine::Ref* sender, int eventType);
  void onDelButtonClicked(engine::Ref* sender, int eventType);
  // Removes the picture; only a file inside the writable directory can go.
  void delFile(const std::string& path);

  const SqliteRows& records() const { return rows; }
  // The card of a record, filled now if it has not come into view yet.
  engine::ui::Layout* card(int tag) const;
  engine::ui::ListView* strip() const { return listView; }

 protected:
  explicit RecordListSence(const RecordListLayout& layout);

  bool initSence() override;
  // The model of a row's card at the centre top of the card.
  virtual void addModel(engine::ui::Layout* card, const SqliteRow& row) = 0;
  // The clip a tap on the row's card plays on the music channel; "" plays nothing.
  virtual std::string cardClip(const SqliteRow& row) = 0;
  virtual bool deleteRow(SqliteManager& store, int id) = 0;
  // The screen the way back leads to; null while that screen is not part of the app.
  virtual engine::RefPtr<engine::Scene> backScene() = 0;

  static int integerOf(const SqliteRow& row, const std::string& column);
  // A sprite inside a card at percentages of the card, with a plain scale.
  engine::Sprite* addToCard(engine::ui::Layout* card, const std::string& picture, float x, float y, float scale);

  const RecordListLayout& layout;

 private:
  void readRows();
  void buildStrip();
  void addCard(int tag, const SqliteRow& row);
  void fillCard(engine::ui::Layout* card, int tag);
  void addSavedWriting(engine::ui::Layout* card, const std::string& path);
  const SqliteRow* rowOf(engine::Ref* sender) const;

  engine::Sprite* backSprite = nullptr;
  std::unique_ptr<SqliteManager> sqliteManager;
  SqliteRows rows;
  std::map<int, SqliteRow> rowByTag;
  std::map<int, engine::ui::LazyLayout*> itemByTag;
  // Every card has the size of its background picture at the item scale.
  static constexpr engine::Vec2 kItemScale{0.4f, 0.5f};
  engine::Size cardSize;
  engine::ui::ListView* listView = nullptr;
};
