#include "games/study/HandwritingSence.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/DateUtils.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "games/study/RecordFileName.h"
#include "store/SqliteManager.h"

using namespace engine;

HandwritingSence::HandwritingSence(const HandwritingLayout& layout) : layout(layout) {}

HandwritingSence::~HandwritingSence() = default;

bool HandwritingSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  drawingEnabled = true;
  addBackground(layout.background);
  backSprite = addSprite(layout.back.picture, layout.back.x, layout.back.y, layout.back.k);
  addSprite(layout.demoPanel.picture, layout.demoPanel.x, layout.demoPanel.y, layout.demoPanel.k);
  addModel();
  clearButton_ = addButton(layout.clearButton, 1);
  saveButton_ = addButton(layout.saveButton, 2);
  addExtraButtons();
  board_ = addSprite(layout.board.picture, layout.board.x, layout.board.y, layout.board.k);
  addCanvas();

  WeakRef<HandwritingSence> self(this);
  auto strokes = TouchAllAtOnceListener::create();
  strokes->onTouchesMoved = [self](const std::vector<Touch*>& touches) {
    if (self) self->onTouchesMoved(touches);
  };
  current().input().addListener(strokes, this);
  return true;
}

ui::Button* HandwritingSence::addButton(const HandwritingLayout::Placed& placed, int tag) {
  RefPtr<ui::Button> button = ui::Button::create(placed.picture);
  placeAt(button.get(), placed.x, placed.y);
  designScale(button.get(), placed.k);
  button->setEnabled(false);
  button->setTag(tag);
  WeakRef<HandwritingSence> self(this);
  button->addTouchEventListener([self](ui::Widget* sender, ui::Widget::TouchEventType type) {
    if (self) self->touchEvent(sender, static_cast<int>(type));
  });
  addChild(button.get());
  return button.get();
}

// As large as the window in whole pixels and centred, so canvas pixels are scene points. The
// texture a save hands over to the jumping picture is replaced by one made now, while the screen
// opens, rather than in the frame the child waits for.
void HandwritingSence::addCanvas() {
  RefPtr<RenderTexture> canvas = RenderTexture::create(static_cast<int>(winWidth), static_cast<int>(winHeight));
  if (!canvas) return;
  canvas->reserveTexture();
  canvas->setPosition(winWidth / 2, winHeight / 2);
  addChild(canvas.get());
  canvas_ = canvas.get();
}

std::vector<Vec2> HandwritingSence::strokeStamps(Vec2 cur, Vec2 prev) {
  std::vector<Vec2> stamps;
  const float dx = prev.x - cur.x, dy = prev.y - cur.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  if (!(d >= 1.0f)) return stamps;
  const int n = static_cast<int>(d);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / d;
    stamps.push_back({cur.x + dx * t, cur.y + dy * t});
  }
  return stamps;
}

// Only the current location is tested against the board, so a segment that enters the board
// from outside is stamped over its whole length.
void HandwritingSence::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty() || !canvas_) return;
  const Touch* touch = touches.front();
  if (!drawingEnabled || saving || !hits(board_, touch->location, true)) return;
  canvas_->begin();
  const std::vector<Vec2> stamps = strokeStamps(touch->location, touch->previousLocation);
  for (Vec2 at : stamps) {
    RefPtr<Sprite> brush = Sprite::create("point_black.png");
    designScale(brush.get(), 0.25f);
    brush->setPosition(at);
    canvas_->drawNode(brush.get());
  }
  if (!stamps.empty()) setButtonsEnabled(true);
  canvas_->end();
}

void HandwritingSence::setButtonsEnabled(bool enabled) {
  clearButton_->setEnabled(enabled);
  saveButton_->setEnabled(enabled);
}

bool HandwritingSence::onTouchBegan(Touch* touch) {
  if (hits(backSprite, touch->location)) keyback();
  return true;
}

void HandwritingSence::keyback() {
  playClick(false);
  leaveFor(backScene(), layout.backTransition);
}

void HandwritingSence::touchEvent(Ref* sender, int eventType) {
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended)) return;
  const int tag = static_cast<Node*>(sender)->tag();
  if (tag < 1 || tag > 3) return;
  if (tag == 3) {
    keyback();
    return;
  }
  playClick(false);
  if (tag == 2) saveImage();
  // While a save is being written the canvas still holds the strokes its picture will show.
  if (tag == 1 && !saving) clearImage();
}

void HandwritingSence::clearImage() {
  if (canvas_) canvas_->clear({0, 0, 0, 0});
  setButtonsEnabled(false);
}

// The save runs in steps: the canvas is read back now; the file is written and its row stored
// on a worker; once both are done (`imageSaved`) the board empties, the success sound plays and
// the picture jumps.
void HandwritingSence::saveImage() {
  if (!canvas_ || saving) return;
  Files& files = current().files();
  const auto seconds = static_cast<int64_t>(DateUtils::getMillSecond());
  const std::string name = freeRecordFileName(
      seconds, [] { return std::rand() % 100 + 1; },
      [&files](const std::string& candidate) { return files.exists(files.writablePath() + candidate); });
  WeakRef<HandwritingSence> self(this);
  auto store = std::make_shared<SqliteManager>();
  saving = canvas_->saveToFile(
      name,
      [self, store](RenderTexture*, const std::string& path, bool written, const Image& pixels) {
        if (self) self->imageSaved(path, written, pixels, store);
      },
      storeRecord(store));
  current().renderer().renderNow();
}

// The row is stored the moment its picture is on disk, so an app closed or killed during the
// animation keeps both. It needs nothing of the screen, which may be gone when it runs.
std::function<bool(const std::string&)> HandwritingSence::storeRecord(std::shared_ptr<SqliteManager> store) {
  return [store = std::move(store), insert = recordInsert(), title = genRecordNameStr()](const std::string& path) {
    if (!store->openOrCreateSqliteDatebase()) return false;
    const bool stored = insert(*store, title, path);
    store->closeDataBase();
    return stored;
  };
}

// Only a stored save empties the board and sounds its success; otherwise the file is gone again
// and the strokes stay, so the child can save once more.
void HandwritingSence::imageSaved(const std::string& path, bool written, const Image& pixels,
                                  std::shared_ptr<SqliteManager> store) {
  saving = false;
  if (!written) return;
  sqliteManager = std::move(store);
  lastSavedPath = path;
  showSavedPicture(path, pixels);
  clearImage();
  playEffect(layout.saveSound, false);
}

// The full-window picture is anchored where the board sits in the window, so it lies exactly
// over the strokes as they were drawn. It shows the canvas's own texture, which the canvas hands
// over for a fresh one, and is named after the file.
void HandwritingSence::showSavedPicture(const std::string& path, const Image& pixels) {
  RefPtr<Texture> texture = canvas_->detachTexture();
  if (!texture) texture = Texture::create(pixels);
  if (texture) texture->setKey(path);
  RefPtr<Sprite> picture = Sprite::createWithTexture(texture.get());
  picture->setAnchorPoint({layout.board.x / 100, layout.board.y / 100});
  picture->setPosition(board_->position());
  addChild(picture.get());
  writeImageRunAction(picture.get());
}

void HandwritingSence::writeImageRunAction(Sprite* sprite) {
  WeakRef<HandwritingSence> self(this);
  sprite->runAction(Sequence::create({
      JumpTo::create(1.0f, sprite->position(), winHeight / 480 * 50, 2),
      ScaleBy::create(0.5f, 0.01f),
      CallFuncN::create([self](Node* node) {
        if (self) self->writeImageRunActionCallback(node);
      }),
  }));
}

void HandwritingSence::writeImageRunActionCallback(Node* node) {
  runAnimOnce("o", 4, node->position(), 1.0f, 0.1f);
  node->removeFromParent();
  if (!leaving) afterRecord();
}

void HandwritingSence::leaveFor(const RefPtr<Scene>& scene, SenceTransition transition) {
  if (!scene || leaving) return;
  leaving = true;
  replaceSence(scene, transition);
}

void HandwritingSence::runAnimOnce(const char* prefix, int count, Vec2 position, float k, float delay) {
  RefPtr<Sprite> sprite = Sprite::create(formatName(prefix, 1, ".png"));
  sprite->setPosition(position);
  designScale(sprite.get(), k);
  addChild(sprite.get(), 3);
  sprite->runAction(Sequence::create({frameAnimation(prefix, count, delay, false), RemoveSelf::create()}));
}

std::string HandwritingSence::genRecordNameStr() {
  return text(layout.titleKey) + layout.titleSeparator + DateUtils::getTimeStringByMills(DateUtils::getMillSecond());
}
