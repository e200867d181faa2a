/*
 * Runs a drag-and-drop picture puzzle from cutting the picture to the closing animation.
 * initObjData() works out each piece's cut, its home on the outline and a shuffled start slot; the
 * touch handlers move one selected piece at a time and mark it in placed when it is dropped near
 * home. update() polls isWin() and, after a short wait, starts a chain in which each animation's
 * callback starts the next step. The maps target, piece and placed share the piece number, counted
 * from 1, as their key, and the sprite's tag holds the same number.
 */
#include "games/play/GameSence405.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/Cycle.h"
#include "common/DateUtils.h"
#include "common/GameUtil.h"
#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "games/play/Game405GateSence.h"

using namespace engine;

// Static, so the choice outlives a screen: changePicture() sets id and leaves suiPianNum alone,
// which keeps the piece count for the next picture.
int GameSence405::id = 1;
int GameSence405::suiPianNum = 4;
bool GameSence405::isChaneBgMusic = true;

namespace {

// Where the loose pieces start, in design pixels from the bottom-left corner.
constexpr Vec2 fourSlots[] = {{450, 260}, {650, 260}, {450, 120}, {650, 120}};
constexpr Vec2 nineSlots[] = {{450, 290}, {550, 290}, {650, 290}, {450, 190}, {550, 190},
                              {650, 190}, {450, 90},  {550, 90},  {650, 90}};

}  // namespace

RefPtr<Scene> GameSence405::createScene(int pictureId, int pieceCount, bool changeMusic) {
  id = pictureId;
  suiPianNum = pieceCount == 9 ? 9 : 4;
  isChaneBgMusic = changeMusic;
  return sceneWithLayer<GameSence405>();
}

RefPtr<GameSence405> GameSence405::create() {
  return createSenceLayer<GameSence405>();
}

bool GameSence405::initSence() {
  if (isChaneBgMusic) playBackgroundMusic("bgmusic_game405.mp3", true);
  addBackground("game405_gamebg.png");
  backSprite = addSprite("btn_fallback2.png", 93, 90, 1, 0, true);
  prevSprite = addSprite("game405_game_btn_prev.png", 5, 10, 0.9f);
  nextSprite = addSprite("game405_game_btn_next.png", 95, 10, 0.9f);
  outlineSprite = addSprite(formatName("game405_objbg_", id, ".png"), 25, 40, 1);
  // The outline must exist by now, because the homes of the pieces are measured from its position,
  // scale and texture size.
  initObjData();
  for (int k = 1; k <= suiPianNum; ++k) placed[k] = false;
  return true;
}

// Works in two measures: homes use the outline's size as scaled on screen, cuts use the unscaled
// texture size. Pieces are numbered row by row from the top left, so in a 3 x 3 puzzle piece 6 has
// row 5 / 3 = 1 and column 5 % 3 = 2.
void GameSence405::initObjData() {
  const int n = gridSide();
  const Size picture = outlineSprite->textureRect().size;
  const float bw = picture.width * outlineSprite->scaleX();
  const float bh = picture.height * outlineSprite->scaleY();
  const float left = outlineSprite->position().x - bw / 2;
  const float top = outlineSprite->position().y + bh / 2;
  const float cw = bw / static_cast<float>(n);
  const float ch = bh / static_cast<float>(n);
  const int count = n * n;
  const float pw = picture.width / static_cast<float>(n);
  const float ph = picture.height / static_cast<float>(n);
  Vec2 slots[9];
  Rect cells[9];
  for (int k = 1; k <= count; ++k) {
    const int row = (k - 1) / n;
    const int column = (k - 1) % n;
    const auto r = static_cast<float>(row);
    const auto c = static_cast<float>(column);
    // Rows are counted downwards while window y grows upwards, so the row offset is subtracted
    // here but added in the texture cut below.
    target[k] = {left + cw / 2 + c * cw, top - ch / 2 - r * ch};
    cells[k - 1] = Rect(c * pw, r * ph, pw, ph);
    const Vec2 design = n == 3 ? nineSlots[k - 1] : fourSlots[k - 1];
    // Start slots are given for an 800 x 480 design and stretched to the window: in a window 1600
    // wide, x 450 becomes 900.
    slots[k - 1] = {winWidth / 800 * design.x, winHeight / 480 * design.y};
  }
  // Only the start slots are shuffled. Cuts and homes stay in order, so piece k still belongs at
  // target[k] wherever it starts.
  randomPoint(slots, count);
  const std::string file = formatName("game405_obj_", id, ".png");
  for (int k = 1; k <= count; ++k) addMoveSprite(file.c_str(), cells[k - 1], k, slots[k - 1]);
}

void GameSence405::randomPoint(Vec2* points, int count) {
  std::srand(static_cast<unsigned>(DateUtils::getMillSecond()));
  for (int i = 0; i < count; ++i) {
    // The partner is drawn from the slots not yet settled, i to count - 1, which makes every order
    // reachable. With count 4 and i = 1, j is 0 to 2 and the partner is 1 to 3; j = 0 leaves the
    // slot as it is.
    const int j = std::rand() % (count - i);
    if (j != 0) std::swap(points[i], points[i + j]);
  }
}

void GameSence405::addMoveSprite(const char* file, const Rect& rect, int tag, Vec2& position) {
  RefPtr<Sprite> sprite = Sprite::create(file, rect);
  sprite->setPosition(position);
  designScale(sprite.get(), 1);
  sprite->setTag(tag);
  addChild(sprite.get());
  // The map stores a plain pointer and owns nothing, so the sprite has to stay a child of this
  // screen for as long as the map is used.
  piece[tag] = sprite.get();
}

// The test is a box, not a circle: up to 20 design pixels off on each axis, edges included. In a
// 1600 x 960 window that is 40 pixels each way.
bool GameSence405::isNear(float x1, float y1, float x2, float y2) const {
  return std::fabs(x1 - x2) <= winWidth / 800 * 20 && std::fabs(y1 - y2) <= winHeight / 480 * 20;
}

bool GameSence405::isWin() const {
  for (int k = 1; k <= suiPianNum; ++k) {
    // Looked up with find() because the method is const; a piece without an entry counts as not
    // placed.
    auto it = placed.find(k);
    if (it == placed.end() || !it->second) return false;
  }
  return true;
}

bool GameSence405::onTouchBegan(Touch* touch) {
  const Vec2 point = touch->location;
  if (hits(backSprite, point)) {
    keyback();
  } else if (hits(prevSprite, point)) {
    changePicture(getPrevId(), false);
  } else if (hits(nextSprite, point)) {
    changePicture(getNextId(), true);
  } else {
    for (auto& [k, sprite] : piece) {
      // Pieces already home are skipped and cannot be dragged off again. The map runs in number
      // order, so where loose pieces overlap the lowest number is taken, not necessarily the one
      // drawn on top.
      if (placed[k] || !hits(sprite, point)) continue;
      selectedSprite = sprite;
      sprite->setLocalZOrder(1);
      break;
    }
  }
  return true;
}

void GameSence405::onTouchMoved(Touch* touch) {
  if (selectedSprite) selectedSprite->setPosition(touch->location);
}

void GameSence405::onTouchEnded(Touch*) {
  if (!selectedSprite) return;
  const int k = selectedSprite->tag();
  const Vec2 at = selectedSprite->position();
  if (isNear(target[k].x, target[k].y, at.x, at.y)) {
    playEffect("game405_right.mp3", true);
    // Set before the one-second glide starts, so the piece cannot be picked up again on its way
    // home.
    placed[k] = true;
    selectedSprite->runAction(MoveTo::create(1.0f, target[k]));
  }
  selectedSprite = nullptr;
}

// A cancelled drag lets go of its piece where it lies: a piece still held would jump to the
// finger at the next touch, wherever that lands.
void GameSence405::onTouchCancelled(Touch*) {
  selectedSprite = nullptr;
}

void GameSence405::update(float) {
  if (!isWin()) return;
  // With a tick of half a second the third winning tick comes 1 to 1.5 seconds after the last
  // drop, which leaves time for that piece's glide. The count runs on past 3, so the finish starts
  // only once.
  if (++winTicks == 3) {
    hiddenAll();
    playAnim(250, 400);
  }
}

void GameSence405::hiddenAll() {
  outlineSprite->setVisible(false);
  for (auto& [k, sprite] : piece) sprite->setVisible(false);
}

// x and y are tenths of a percent of the window: 250 and 400 become 25 and 40, the spot where the
// outline stood. They are kept in finishX and finishY so that the whole picture appears in the
// same place.
void GameSence405::playAnim(int x, int y) {
  playEffect("game405_finish.mp3", true);
  finishX = x;
  finishY = y;
  boomSprite = addSprite("bigboom_1.png", static_cast<float>(x) / 10, static_cast<float>(y) / 10, 1);
  // The action's callback holds the screen weakly: it does not keep the screen alive and does
  // nothing once the screen is gone.
  WeakRef<GameSence405> self(this);
  boomSprite->runAction(Sequence::create({frameAnimation("bigboom_", 3, 0.15f, false), CallFunc::create([self] {
                                            if (self) self->actionAnimFinishCallback();
                                          })}));
}

void GameSence405::actionAnimFinishCallback() {
  playEffect("game405_nizhenbang.mp3", true);
  boomSprite->setVisible(false);
  Sprite* whole = addSprite(formatName("game405_obj_", id, ".png"), static_cast<float>(finishX) / 10,
                            static_cast<float>(finishY) / 10, 1);
  WeakRef<GameSence405> self(this);
  whole->runAction(Sequence::create(
      {MoveTo::create(1.8f, {winWidth / 2, whole->position().y}), CallFuncN::create([self](Node* node) {
         if (self) self->actionMoveFinishCallback(node);
       })}));
}

void GameSence405::actionMoveFinishCallback(Node* node) {
  scaleBigToSmallRepeat(node);
}

int GameSence405::getPrevId() {
  return prevInCycle(id, pictureCount);
}

int GameSence405::getNextId() {
  return nextInCycle(id, pictureCount);
}

// Leaving cancels the tick, so a finish still due does not play on the screen that is going.
void GameSence405::changePicture(int toId, bool forward) {
  unscheduleUpdate();
  playClick(true);
  // Both statics must be set before the new screen is built, since its initSence() reads them. The
  // false flag keeps the music from being started again.
  id = toId;
  isChaneBgMusic = false;
  replaceSence(sceneWithLayer<GameSence405>(),
               forward ? SenceTransition::PageTurnForward : SenceTransition::PageTurnBackward);
}

void GameSence405::keyback() {
  unscheduleUpdate();
  playClick(true);
  // The chooser page follows from eight pictures a page: picture 8 gives page 1, picture 9 page 2
  // and picture 48 page 6.
  replaceSence(Game405GateSence::createScene((id - 1) / 8 + 1, true), SenceTransition::FadeDown);
}

// These lookups use find() so that asking for an unknown number adds no entry to the map; the
// answer is then null, a zero point or false.
Sprite* GameSence405::pieceSprite(int k) const {
  auto it = piece.find(k);
  return it == piece.end() ? nullptr : it->second;
}

Vec2 GameSence405::targetOf(int k) const {
  auto it = target.find(k);
  return it == target.end() ? Vec2{} : it->second;
}

bool GameSence405::isPlaced(int k) const {
  auto it = placed.find(k);
  return it != placed.end() && it->second;
}
