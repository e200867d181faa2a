#include "games/study/RecordListSence.h"

#include <algorithm>
#include <cstdlib>

#include "common/Navigation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/ThumbnailSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LazyLayout.h"
#include "engine/ui/ListView.h"
#include "store/SqliteManager.h"

using namespace engine;

RecordListSence::RecordListSence(const RecordListLayout& layout) : layout(layout) {}

RecordListSence::~RecordListSence() = default;

bool RecordListSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  readRows();
  addBackground(layout.background);
  backSprite = addSprite(layout.backPicture, 93, 90, 1, 0, layout.backFromCache);
  buildStrip();
  const Size item = ui::Button::create(layout.itemNormal, layout.itemPressed)->normalTextureSize();
  cardSize = {item.width * kItemScale.x, item.height * kItemScale.y};
  int tag = 1;
  for (const SqliteRow& row : rows) addCard(tag++, row);
  return true;
}

void RecordListSence::readRows() {
  sqliteManager = std::make_unique<SqliteManager>();
  if (!sqliteManager->openOrCreateSqliteDatebase()) return;
  rows = sqliteManager->searchData(layout.query);
  sqliteManager->closeDataBase();
}

void RecordListSence::buildStrip() {
  listView = addListStrip({800, 380}, 10, 50, 40);
}

Sprite* RecordListSence::addToCard(ui::Layout* card, const std::string& picture, float x, float y, float scale) {
  RefPtr<Sprite> sprite = Sprite::create(picture);
  sprite->setPosition(card->pointAtPercent(x, y));
  sprite->setScale(scale);
  card->addChild(sprite.get());
  return sprite.get();
}

// A card takes its place in the strip at once but is filled only when it first comes into view,
// so a list of a thousand records opens as fast as a short one.
void RecordListSence::addCard(int tag, const SqliteRow& row) {
  rowByTag[tag] = row;
  WeakRef<RecordListSence> self(this);
  RefPtr<ui::LazyLayout> card = ui::LazyLayout::create(cardSize, [self, tag](ui::Layout* panel) {
    if (self) self->fillCard(panel, tag);
  });
  listView->pushBackItem(card.get());
  itemByTag[tag] = card.get();
}

// Positions inside a card are percentages of the card and scales are plain: the strip carries
// the window's design scale.
void RecordListSence::fillCard(ui::Layout* card, int tag) {
  const SqliteRow& row = rowByTag[tag];
  WeakRef<RecordListSence> self(this);
  RefPtr<ui::Button> item = ui::Button::create(layout.itemNormal, layout.itemPressed);
  item->setScale9Enabled(true);
  item->setScale(kItemScale.x, kItemScale.y);
  item->setTag(tag);
  item->addTouchEventListener([self](ui::Widget* sender, ui::Widget::TouchEventType type) {
    if (self) self->onButtonClicked(sender, static_cast<int>(type));
  });
  item->setPosition(card->pointAtPercent(50, 50));
  card->addChild(item.get());

  const auto title = row.find("font_title");
  RefPtr<Label> label = Label::createWithTTF(title == row.end() ? "" : title->second, "fonts/huawenyuanti.ttf", 24);
  label->setPosition(card->pointAtPercent(43, 94));
  label->setAnchorPoint({0.5f, 0.5f});
  label->setTextColor({255, 255, 255});
  label->setScale(0.5f);
  card->addChild(label.get());

  if (layout.demoPanel.picture)
    addToCard(card, layout.demoPanel.picture, layout.demoPanel.x, layout.demoPanel.y, layout.demoPanel.scale);
  addModel(card, row);
  addToCard(card, layout.board, 50, 23, 0.3f);
  const auto path = row.find("file_path");
  if (path != row.end()) addSavedWriting(card, path->second);

  RefPtr<ui::Button> del = ui::Button::create(layout.deleteNormal, layout.deletePressed);
  del->setTag(tag);
  del->addTouchEventListener([self](ui::Widget* sender, ui::Widget::TouchEventType type) {
    if (self) self->onDelButtonClicked(sender, static_cast<int>(type));
  });
  del->setScale(layout.deleteScale);
  del->setPosition(card->pointAtPercent(91, 94));
  card->addChild(del.get());
}

// The writing is a full-window picture: divided by the strip's design scale it shows at a fixed
// share of the window, and its anchor is where the board sat on the handwriting screen, so the
// strokes lie on the miniature board as they lay on the real one. Only a picture inside the
// writable directory is read: a row pointing elsewhere shows its card without the writing. It is
// read when its card comes into view, shrunk to about the size it shows at, so a long list opens
// at once.
void RecordListSence::addSavedWriting(ui::Layout* card, const std::string& path) {
  const std::string file = current().files().resolveInsideWritable(path);
  if (file.empty()) return;
  const int shrink = std::max(1, static_cast<int>(1 / layout.writingScale));
  RefPtr<ThumbnailSprite> writing = ThumbnailSprite::create(file, shrink);
  writing->setPosition(card->pointAtPercent(50, 23));
  writing->setAnchorPoint(layout.writingAnchor);
  writing->setScale(layout.writingScale / (winWidth / 800), layout.writingScale / (winHeight / 480));
  card->addChild(writing.get());
}

int RecordListSence::integerOf(const SqliteRow& row, const std::string& column) {
  const auto it = row.find(column);
  return it == row.end() ? 0 : static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
}

ui::Layout* RecordListSence::card(int tag) const {
  const auto it = itemByTag.find(tag);
  if (it == itemByTag.end()) return nullptr;
  it->second->build();
  return it->second;
}

const SqliteRow* RecordListSence::rowOf(Ref* sender) const {
  const auto it = rowByTag.find(static_cast<Node*>(sender)->tag());
  return it == rowByTag.end() ? nullptr : &it->second;
}

void RecordListSence::onButtonClicked(Ref* sender, int eventType) {
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended)) return;
  const SqliteRow* row = rowOf(sender);
  if (!row) return;
  const std::string clip = cardClip(*row);
  if (!clip.empty()) playSpokenClip(clip);
}

// The row goes first: when the database cannot delete it, the picture and the card stay, so a
// record never loses its writing.
void RecordListSence::onDelButtonClicked(Ref* sender, int eventType) {
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended)) return;
  playClick(false);
  const SqliteRow* row = rowOf(sender);
  if (!row) return;
  const int tag = static_cast<Node*>(sender)->tag();
  if (!sqliteManager->openOrCreateSqliteDatebase()) return;
  const bool deleted = deleteRow(*sqliteManager, integerOf(*row, "id"));
  sqliteManager->closeDataBase();
  if (!deleted) return;
  const auto path = row->find("file_path");
  if (path != row->end()) delFile(path->second);
  itemByTag[tag]->setVisible(false);
}

void RecordListSence::delFile(const std::string& path) {
  if (!path.empty()) current().files().removeFile(path);
}

bool RecordListSence::onTouchBegan(Touch* touch) {
  if (hits(backSprite, touch->location)) keyback();
  return true;
}

void RecordListSence::keyback() {
  playClick(false);
  if (RefPtr<Scene> scene = backScene()) replaceSence(scene);
}
