/*
 * Gives scenes a common start and a kit of helpers for nodes, lists, sounds and frame animations.
 * init reads the window size and the text table, runs initSence, and only if that succeeds adds
 * the input listeners and the tick. Positions are percentages of the window and scales refer to an
 * 800 by 480 design, so the placing helpers need the window size that init stores. Callbacks hold
 * the scene weakly and do nothing once it is gone.
 */
#include "common/BaseSence.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "common/DateUtils.h"
#include "common/GameUtil.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/TextTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

using namespace engine;

bool BaseSence::init() {
  if (!Layer::init()) return false;
  // Done before initSence, which may already draw numbers through range_random. std::srand acts on
  // the whole process, so a scene that seeds restarts the sequence for all other users of
  // std::rand.
  if (seedsRandom()) std::srand(static_cast<unsigned>(DateUtils::getMillSecond()));
  const Size window = current().director().windowSize();
  winWidth = window.width;
  winHeight = window.height;
  // Must come before initSence: while dictionary is null, text gives an empty string and
  // integerText gives 0.
  dictionary = &current().texts();
  if (!initSence()) return false;
  if (wantsListeners()) registerListeners();
  // An interval of 0 or less means the scene gets no tick.
  if (tickInterval() > 0) schedule(tickInterval());
  return true;
}

void BaseSence::registerListeners() {
  // A strong reference in these lambdas would let the listeners keep the scene alive.
  WeakRef<BaseSence> self(this);
  auto touch = TouchOneByOneListener::create();
  touch->onTouchBegan = [self](Touch* t) { return self ? self->onTouchBegan(t) : false; };
  touch->onTouchMoved = [self](Touch* t) {
    if (self) self->onTouchMoved(t);
  };
  touch->onTouchEnded = [self](Touch* t) {
    if (self) self->onTouchEnded(t);
  };
  touch->onTouchCancelled = [self](Touch* t) {
    if (self) self->onTouchCancelled(t);
  };
  current().input().addListener(touch, this);
  auto keys = KeyboardListener::create();
  keys->onKeyReleased = [self](int code) {
    if (self) self->onKeyReleased(code);
  };
  current().input().addListener(keys, this);
}

bool BaseSence::onTouchBegan(Touch*) {
  return true;
}

void BaseSence::onKeyReleased(int keyCode) {
  if (keyCode == keys::Back) keyback();
}

// x and y are percentages: 50, 25 in a 1600 by 960 window gives the point 800, 240.
void BaseSence::placeAt(Node* node, float x, float y) const {
  node->setPosition(winWidth / 100 * x, winHeight / 100 * y);
}

// Each axis is stretched on its own, so a window that is not 5:3 distorts the picture: with both
// factors 1, a 1600 by 720 window gives the scales 2 and 1.5.
void BaseSence::designScale(Node* node, float kx, float ky) const {
  node->setScale(winWidth / 800 * kx, winHeight / 480 * ky);
}

// The width ratio serves both axes, which keeps the picture's proportions: a 1600 by 720 window
// gives 2 and 2 for k = 1. The height may then run past the window.
void BaseSence::widthScale(Node* node, float k) const {
  node->setScale(winWidth / 800 * k, winWidth / 800 * k);
}

Sprite* BaseSence::addSprite(const std::string& file, float x, float y, float k, int z, bool fromCache) {
  RefPtr<Sprite> sprite = fromCache ? Sprite::createFromCache(file) : Sprite::create(file);
  placeAt(sprite.get(), x, y);
  designScale(sprite.get(), k);
  addChild(sprite.get(), z);
  // The pointer does not own the sprite. Once the local reference ends, the scene's child list
  // keeps it alive, so the caller must not use the pointer after the sprite is removed. The same
  // holds for the other add helpers.
  return sprite.get();
}

Sprite* BaseSence::addBackground(const std::string& file, bool fromCache) {
  return addSprite(file, 50, 50, 1, -1, fromCache);
}

Label* BaseSence::addTextLabel(const std::string& key, float size, float x, float y, float k, Color3B color, int z) {
  RefPtr<Label> label = Label::createWithSystemFont(text(key), "Arial", size);
  label->setTextColor(color);
  placeAt(label.get(), x, y);
  designScale(label.get(), k);
  addChild(label.get(), z);
  return label.get();
}

ui::ListView* BaseSence::addListStrip(Size size, float margin, float x, float y) {
  RefPtr<ui::ListView> list = ui::ListView::create();
  list->setDirection(ui::ScrollView::Direction::Horizontal);
  list->setBounceEnabled(true);
  // The size is in design units, because designScale then stretches the whole list to the window.
  list->setContentSize(size);
  designScale(list.get(), 1);
  list->setItemsMargin(margin);
  list->setAnchorPoint({0.5f, 0.5f});
  placeAt(list.get(), x, y);
  WeakRef<BaseSence> self(this);
  list->addSelectionEventListener([self](ui::Widget* sender, ui::ListView::EventType type) {
    // The event type goes on as a plain int, so a handler has to compare it with the values of the
    // list's own enum.
    if (self) self->selectedItemEvent(sender, static_cast<int>(type));
  });
  list->addScrollEventListener([self](ui::Widget* sender, ui::ScrollView::EventType type) {
    if (self) self->selectedItemEventScrollView(sender, static_cast<int>(type));
  });
  list->setScrollBarPositionFromCorner({7, 7});
  addChild(list.get());
  return list.get();
}

// Takes over the horizontal strip's whole set-up, listeners included, and only turns the
// direction.
ui::ListView* BaseSence::addVerticalListStrip(Size size, float margin, float x, float y) {
  ui::ListView* list = addListStrip(size, margin, x, y);
  list->setDirection(ui::ScrollView::Direction::Vertical);
  return list;
}

ui::Button* BaseSence::addTaggedButton(const std::string& picture, int tag, float x, float y,
                                       std::function<void(Ref*, int)> onClick) {
  RefPtr<ui::Button> button = ui::Button::create(picture);
  button->setTag(tag);
  WeakRef<BaseSence> self(this);
  button->addTouchEventListener([self, onClick](ui::Widget* sender, ui::Widget::TouchEventType type) {
    // Runs for each phase of the touch, not just for a click: the handler must check the number,
    // where Began is 0, Moved 1, Ended 2 and Cancelled 3.
    if (self) onClick(sender, static_cast<int>(type));
  });
  placeAt(button.get(), x, y);
  addChild(button.get());
  return button.get();
}

ui::Layout* BaseSence::addDialogPanel(int z) {
  RefPtr<ui::Layout> panel = ui::Layout::create();
  // The full design size, centred and then scaled by designScale, covers the window exactly: at
  // 1600 by 960 the scale is 2 on both axes.
  panel->setContentSize({800, 480});
  panel->setAnchorPoint({0.5f, 0.5f});
  placeAt(panel.get(), 50, 50);
  designScale(panel.get(), 1);
  // Starts hidden; the caller fills the panel and shows it when needed.
  panel->setVisible(false);
  addChild(panel.get(), z);
  return panel.get();
}

std::string BaseSence::text(const std::string& key) const {
  return dictionary ? dictionary->text(key) : "";
}

int BaseSence::integerText(const std::string& key) const {
  return dictionary ? dictionary->integer(key) : 0;
}

// Prefix, number and suffix are joined in one shared buffer, so "a", 3, ".png" gives a3.png. The
// result holds only until the next call, and a name too long for the buffer is cut. The prefix
// must not point into the buffer itself, since snprintf does not allow its source and target to
// overlap.
const char* BaseSence::formatName(const char* prefix, int number, const char* suffix) {
  std::snprintf(nameBuffer, sizeof nameBuffer, "%s%d%s", prefix, number, suffix);
  return nameBuffer;
}

void BaseSence::playClick(bool gated) {
  playEffect("ef_btn.mp3", gated);
}

// A gated sound obeys the player's sound switch; an ungated one plays even when it is off.
void BaseSence::playEffect(const std::string& file, bool gated) {
  if (gated && !GameUtil::isSoundOpen) return;
  current().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void BaseSence::playBackgroundMusic(const std::string& file, bool gated) {
  if (gated && !GameUtil::isSoundOpen) return;
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  audio.playMusic(file, true);
}

// The clip uses the music channel, so it ends any background music, which is not resumed
// afterwards. It plays once and does not look at the sound switch.
void BaseSence::playSpokenClip(const std::string& file) {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  audio.playMusic(file, false);
}

// With evenHidden, an invisible node can still serve as a touch area. A null node is a miss.
bool BaseSence::hits(const Node* node, Vec2 point, bool evenHidden) {
  if (!node || (!evenHidden && !node->isVisible())) return false;
  return node->boundingBox().containsPoint(point);
}

void BaseSence::scaleOnce(Node* node, float k) {
  // ScaleBy multiplies the scale the node has at its start, so the scale is reset first; otherwise
  // a pop begun in the middle of another would build on the enlarged size.
  designScale(node, k);
  RefPtr<ScaleBy> pop = ScaleBy::create(0.05f, 1.2f);
  node->runAction(Sequence::create({pop, pop->reverse()}));
}

// Unlike scaleOnce, this does not reset the scale: the node swells to 1.1 times its present size
// and back, 1.2 seconds a round.
void BaseSence::scaleBigToSmallRepeat(Node* node) {
  RefPtr<ScaleBy> grow = ScaleBy::create(0.6f, 1.1f);
  node->runAction(RepeatForever::create(Sequence::create({grow, grow->reverse()})));
}

void BaseSence::blink(Node* node) {
  node->runAction(RepeatForever::create(Blink::create(1.0f, 2)));
}

// The time is for half a turn: with seconds = 2 a full turn takes 4.
void BaseSence::rotate(Node* node, float seconds) {
  node->runAction(RepeatForever::create(RotateBy::create(seconds, 180)));
}

// The prefix is copied first: a caller may have printed it into the name buffer itself.
Sprite* BaseSence::addAnimSprite(const char* prefix, float x, float y, float k) {
  const std::string base(prefix);
  return addSprite(formatName(base.c_str(), 1, ".png"), x, y, k, 3, true);
}

RefPtr<FiniteTimeAction> BaseSence::frameAnimation(const char* prefix, int n, float delay, bool restore) {
  const std::string base(prefix);
  std::vector<std::string> files;
  // File numbers start at 1: prefix "fx" with n = 3 lists fx1.png, fx2.png and fx3.png. Each name
  // is copied into the list, because the next formatName overwrites the buffer.
  for (int i = 1; i <= n; ++i) files.emplace_back(formatName(base.c_str(), i, ".png"));
  RefPtr<Animation> animation = Animation::createWithFiles(files, delay);
  animation->setRestoreOriginalFrame(restore);
  return Animate::create(animation);
}

RefPtr<FiniteTimeAction> BaseSence::frameAnimation(const std::string& file, const std::vector<Rect>& rects, float delay,
                                                   bool restore) {
  Texture* picture = current().textures().load(file);
  RefPtr<Animation> animation = Animation::create({}, delay);
  // A rectangle that yields no frame is left out, so the animation may have fewer frames than
  // there are rectangles.
  for (const Rect& rect : rects)
    if (RefPtr<SpriteFrame> frame = SpriteFrame::create(picture, rect, file)) animation->addSpriteFrame(frame.get());
  animation->setRestoreOriginalFrame(restore);
  return Animate::create(animation);
}

void BaseSence::runAnimOnce(const char* prefix, int n, float x, float y, float k, float delay) {
  Sprite* sprite = addAnimSprite(prefix, x, y, k);
  // The original frame is not restored, so the last picture stays until RemoveSelf takes the
  // sprite away, with no flash of the first one.
  sprite->runAction(Sequence::create({frameAnimation(prefix, n, delay, false), RemoveSelf::create()}));
}

void BaseSence::runAnimRepeatForever(const char* prefix, int n, float x, float y, float k, float delay) {
  Sprite* sprite = addAnimSprite(prefix, x, y, k);
  sprite->runAction(RepeatForever::create(frameAnimation(prefix, n, delay, true)));
}

void BaseSence::runAnimRepeatForever(Sprite* sprite, const char* prefix, int n, float delay) {
  sprite->runAction(RepeatForever::create(frameAnimation(prefix, n, delay, true)));
}

// Both ends are included: 3 and 5 give rand() % 3 + 3, which is 3, 4 or 5. a must not be greater
// than b; with b = a - 1 the divisor would be 0.
int BaseSence::range_random(int a, int b) {
  return std::rand() % (b - a + 1) + a;
}

int BaseSence::getNoRepeatRandonNum(int previous, int a, int b) {
  if (a == b) return a;  // only one value exists: drawing again could never differ
  // Draws until the value differs from the previous one. A previous value outside a to b rules
  // nothing out, so the first draw stands.
  int value = range_random(a, b);
  while (value == previous) value = range_random(a, b);
  return value;
}
