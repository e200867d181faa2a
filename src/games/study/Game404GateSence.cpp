/*
 * Describes a three-icon chooser and opens the table screen for the icon picked. style() hands the
 * layout to the base class as data, addIcon() makes each icon and sets it pulsing, and
 * iconChosen() passes the icon's tag on to GameSence404Table. The current page is a static that
 * createScene() sets before the layer is built.
 */
#include "games/study/Game404GateSence.h"

#include "common/SenceFactory.h"
#include "engine/nodes/Sprite.h"
#include "games/study/GameSence404Table.h"

using namespace engine;

int Game404GateSence::curentPageNo = 1;

RefPtr<Scene> Game404GateSence::createScene(int page) {
  curentPageNo = page;
  return sceneWithLayer<Game404GateSence>();
}

RefPtr<Game404GateSence> Game404GateSence::create() {
  return createSenceLayer<Game404GateSence>();
}

const PagedChooserStyle& Game404GateSence::style() const {
  // The lambda runs on the first call only; later calls and later screens share the one finished
  // style.
  static const PagedChooserStyle s = [] {
    PagedChooserStyle style;
    // Three records at three a page make a single page, so a fourth record would need either a
    // further slot or a second page.
    style.recordCount = 3;
    style.perPage = 3;
    style.slots = {{32, 40}, {52, 40}, {72, 40}};
    style.iconScale = 0.26f;
    style.swipe = ChooserSwipe::StopAtEnds;
    style.arrows = ChooserArrows::InsideOnly;
    style.prevArrow = "btn_prev.png";
    style.nextArrow = "btn_next.png";
    style.prevAt = {10, 13};
    style.nextAt = {90, 13};
    style.background = "game404_gatebg.png";
    style.backSprite = "btn_fallback.png";
    style.backFromCache = true;
    style.backTransition = SenceTransition::FlipX;
    style.gatedClicks = false;
    return style;
  }();
  return s;
}

RefPtr<Scene> Game404GateSence::newPageScene() const {
  return sceneWithLayer<Game404GateSence>();
}

void Game404GateSence::addIcon(int slot, int n) {
  // The number n picks the picture and is also handed on with the icon.
  scaleBigToSmallRepeat(addSpriteIcon(formatName("game404_gate", n, ".png"), slot, n, style().iconScale));
}

void Game404GateSence::iconChosen(Sprite* icon) {
  playChooserClick();
  replaceSence(GameSence404Table::createScene(icon->tag()), SenceTransition::SplitColumns);
}
