/*
 * Fits the paged chooser to the puzzle and puts a question between picking a picture and starting
 * the game. style() and iconPicture feed the base class its layout and file names, and
 * initChooserExtras adds the dialog once the page is built. iconChosen keeps the picture in
 * selectId and shows the dialog, which blocks the page until onButtonClicked starts GameSence405
 * or hides it. Page, music flag and picture are statics, so they outlast the chooser object that
 * each page turn replaces.
 */
#include "games/play/Game405GateSence.h"

#include "common/SenceFactory.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "games/play/GameSence405.h"

using namespace engine;

int Game405GateSence::curentPageNo = 1;
bool Game405GateSence::isChaneBgMusic = true;
int Game405GateSence::selectId = 1;

namespace {

PagedChooserStyle makeStyle() {
  PagedChooserStyle s;
  s.recordCount = Game405GateSence::pictureCount;
  s.perPage = 8;
  s.slots = {{13, 60}, {38, 60}, {63, 60}, {88, 60}, {13, 30}, {38, 30}, {63, 30}, {88, 30}};
  s.iconScale = 0.4f;
  s.swipe = ChooserSwipe::Wrap;
  s.arrows = ChooserArrows::Always;
  s.prevArrow = "gamebaby_btn_prev.png";
  s.nextArrow = "gamebaby_btn_next.png";
  s.prevAt = {10, 10};
  s.nextAt = {90, 10};
  // 48 pictures at 8 a page give 6 dots, from 40 % to 40 + 4 * 5 = 60 %, centred on the window.
  s.dots = ChooserDots{40, 4, 10, "ball_selected2.png", "ball.png"};
  s.background = "game405_gatebg.png";
  s.backSprite = "btn_fallback2.png";
  s.backTransition = SenceTransition::FlipX;
  s.music = "bgmusic_game405_gate.mp3";
  s.pageKey = "pageNo_game405";
  s.gatedClicks = true;
  s.tick = 2.0f;
  return s;
}

// The dialog's buttons by tag.
constexpr int fourPieces = 1;
constexpr int ninePieces = 2;
constexpr int closeDialog = 4;

}  // namespace

RefPtr<Scene> Game405GateSence::createScene(int page, bool changeMusic) {
  // The statics are set first, because the layer is made without arguments and reads them while it
  // is built.
  curentPageNo = page;
  isChaneBgMusic = changeMusic;
  return sceneWithLayer<Game405GateSence>();
}

RefPtr<Game405GateSence> Game405GateSence::create() {
  return createSenceLayer<Game405GateSence>();
}

const PagedChooserStyle& Game405GateSence::style() const {
  // Built on the first call and shared by later choosers, so the returned reference stays valid.
  static const PagedChooserStyle chooserStyle = makeStyle();
  return chooserStyle;
}

// Unlike createScene it leaves the statics alone: turnTo has already set them.
RefPtr<Scene> Game405GateSence::newPageScene() const {
  return sceneWithLayer<Game405GateSence>();
}

std::string Game405GateSence::iconPicture(int n) const {
  return "game405_obj_" + std::to_string(n) + ".png";
}

bool Game405GateSence::initChooserExtras() {
  initDialog();
  return true;
}

// Hidden until a picture is chosen.
void Game405GateSence::initDialog() {
  dialog = addDialogPanel();

  RefPtr<Sprite> dimmer = Sprite::create("resultbg.png");
  dimmer->setPosition(400, 240);
  dialog->addChild(dimmer.get());
  RefPtr<Sprite> board = Sprite::create("game405_gate_dialogbg.png");
  board->setPosition(dialog->pointAtPercent(50, 42));
  board->setScale(0.9f);
  dialog->addChild(board.get());
  addDialogButton("game405_gate_btn1.png", fourPieces, 46);
  addDialogButton("game405_gate_btn3.png", ninePieces, 32);
  addDialogButton("game405_gate_btn4.png", closeDialog, 18);
}

void Game405GateSence::addDialogButton(const char* file, int tag, float y) {
  RefPtr<ui::Button> button = ui::Button::create(file);
  button->setPosition(dialog->pointAtPercent(50, y));
  button->setScale(0.9f);
  button->setTag(tag);
  // The weak reference keeps the button from owning the chooser that holds it, and a late event
  // finds it empty.
  WeakRef<Game405GateSence> self(this);
  button->addTouchEventListener([self](ui::Widget* sender, ui::Widget::TouchEventType type) {
    if (self) self->onButtonClicked(sender, static_cast<int>(type));
  });
  dialog->addChild(button.get());
}

bool Game405GateSence::dialogShown() const {
  return dialog && dialog->isVisible();
}

void Game405GateSence::iconChosen(Sprite* icon) {
  playChooserClick();
  selectId = icon->tag();
  dialog->setVisible(true);
}

void Game405GateSence::onButtonClicked(ui::Widget* sender, int eventType) {
  // Only the release of a touch acts, and only while the dialog shows.
  if (eventType != static_cast<int>(ui::Widget::TouchEventType::Ended) || !dialogShown()) return;
  playChooserClick();
  switch (sender->tag()) {
    case fourPieces:
      replaceSence(GameSence405::createScene(selectId, 4, true), SenceTransition::SplitColumns);
      break;
    case ninePieces:
      replaceSence(GameSence405::createScene(selectId, 9, true), SenceTransition::SplitColumns);
      break;
    case closeDialog:
      dialog->setVisible(false);
      break;
    default:
      break;
  }
}
