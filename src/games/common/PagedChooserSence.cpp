/*
 * Builds one page of a chooser and turns each touch into a page turn, a chosen icon or the way
 * back. initSence lays the page out from style() and pageNo(); onTouchEnded then tries a swipe,
 * the back sprite, the arrows and the icons, in that order. A page is not changed in place: turnTo
 * alters the page number and music flag kept by the subclass, then replaces the scene with a new
 * chooser that reads them. initCurrentPageObj sets pageCount, which the wrapping and the end tests
 * depend on.
 */
#include "games/common/PagedChooserSence.h"

#include <cmath>

#include "common/Cycle.h"
#include "common/Page.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "shell/GateSence.h"

using namespace engine;

bool PagedChooserSence::initSence() {
  startMusic();
  // Comes before the store write and the layout, so both get a page that exists.
  keepPageInRange();
  if (style().pageKey) current().settings().setInt(style().pageKey, pageNo());
  addBackground(style().background);
  backSprite = addSprite(style().backSprite, 93, 90, 1, 0, style().backFromCache);
  initCurrentPageObj();
  return initChooserExtras();
}

void PagedChooserSence::startMusic() {
  if (style().music.empty()) {
    Audio& audio = current().audio();
    if (audio.isMusicPlaying()) audio.stopMusic();
    return;
  }
  // A chooser without a flag starts its music on every build; with one, turnTo has cleared it, so
  // the track is not restarted on the next page.
  const bool* restart = musicFlag();
  if (!restart || *restart) playBackgroundMusic(style().music, true);
}

// A stored page from a damaged or foreign store, or handed back by a game, would lay out
// icons of records that do not exist: such a page opens the first one.
void PagedChooserSence::keepPageInRange() {
  const Page page(1, style().recordCount, style().perPage, 10);
  if (pageNo() < 1 || pageNo() > page.getPageCount()) pageNo() = 1;
}

void PagedChooserSence::initCurrentPageObj() {
  const PagedChooserStyle& s = style();
  const Page page(pageNo(), s.recordCount, s.perPage, 10);
  pageCount = page.getPageCount();
  for (int slot = 1; slot <= page.getPageRecordCount(); ++slot) {
    // n counts through all pages; the test below keeps a partly filled last page from asking for
    // records past recordCount.
    const int n = page.getPageRecordNo() + slot;
    if (n <= s.recordCount) addIcon(slot, n);
  }
  addArrows(page.getFirst(), page.getLast());
  if (s.dots) addPageIcon(pageNo(), pageCount);
}

void PagedChooserSence::addIcon(int slot, int n) {
  addSpriteIcon(iconPicture(n).c_str(), slot, n, style().iconScale);
}

Vec2 PagedChooserSence::slotPosition(int slot) const {
  const std::vector<Vec2>& slots = style().slots;
  if (slot < 1 || slot > static_cast<int>(slots.size())) return {0, 0};
  return slots[slot - 1];
}

Sprite* PagedChooserSence::addSpriteIcon(const char* file, int slot, int tag, float k) {
  const Vec2 at = slotPosition(slot);
  Sprite* icon = addSprite(file, at.x, at.y, k, 0, style().iconsFromCache);
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setAntiAliased(true);
  icon->setTag(tag);
  iconList.push_back(icon);
  return icon;
}

void PagedChooserSence::addArrows(int firstPage, int lastPage) {
  const PagedChooserStyle& s = style();
  const bool insideOnly = s.arrows == ChooserArrows::InsideOnly;
  auto arrow = [&](const std::string& file, Vec2 at, int targetPage) {
    Sprite* sprite = addSprite(file, at.x, at.y, 1);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setAntiAliased(true);
    // The tag is read back in onTouchEnded. For arrows that wrap, targetPage can be 0 or pageCount
    // + 1, so they get no tag and their taps use the wrapping getters.
    if (insideOnly) sprite->setTag(targetPage);
    if (s.arrows == ChooserArrows::Hidden) sprite->setVisible(false);
    return sprite;
  };
  if (!insideOnly || pageNo() != firstPage) prevArrow = arrow(s.prevArrow, s.prevAt, pageNo() - 1);
  if (!insideOnly || pageNo() != lastPage) nextArrow = arrow(s.nextArrow, s.nextAt, pageNo() + 1);
}

void PagedChooserSence::addPageIcon(int currentPage, int count) {
  const ChooserDots& dots = *style().dots;
  for (int i = 1; i <= count; ++i) {
    const float x = dots.firstX + dots.stepX * static_cast<float>(i - 1);
    addSprite(i == currentPage ? dots.current : dots.other, x, dots.y, 0.5f);
  }
}

int PagedChooserSence::getPrevPageNo() const {
  return prevInCycle(pageNo(), pageCount);
}

int PagedChooserSence::getNextPageNo() const {
  return nextInCycle(pageNo(), pageCount);
}

bool PagedChooserSence::onTouchBegan(Touch* touch) {
  touchStartX = touch->location.x;
  return true;
}

void PagedChooserSence::onTouchEnded(Touch* touch) {
  touchEndX = touch->location.x;
  // While a dialog blocks the page the touch ends here, before the swipe test, so a drag over it
  // cannot turn the page.
  if (touchesBlocked() || turnBySwipe()) return;
  const Vec2 point = touch->location;
  if (hits(backSprite, point)) {
    keyback();
  } else if (hits(prevArrow, point)) {
    turnTo(style().arrows == ChooserArrows::InsideOnly ? prevArrow->tag() : getPrevPageNo(), true);
  } else if (hits(nextArrow, point)) {
    turnTo(style().arrows == ChooserArrows::InsideOnly ? nextArrow->tag() : getNextPageNo(), false);
  } else {
    for (Sprite* icon : iconList) {
      if (hits(icon, point)) {
        iconChosen(icon);
        return;
      }
    }
  }
}

// A swipe is judged on x alone, before anything on the page is tested.
bool PagedChooserSence::turnBySwipe() {
  // 20 design pixels of an 800 wide layout: a 1600 wide window needs more than 40, and a move of
  // exactly 40 is still a tap.
  const float threshold = winWidth / 800 * 20;
  const float dx = touchEndX - touchStartX;
  if (std::fabs(dx) <= threshold) return false;
  const bool toPrevious = dx > 0;
  switch (style().swipe) {
    case ChooserSwipe::Wrap:
      turnTo(toPrevious ? getPrevPageNo() : getNextPageNo(), toPrevious);
      break;
    case ChooserSwipe::StopAtEnds:
      // With 6 pages, a swipe to the right on page 1 or to the left on page 6 is refused.
      if (toPrevious ? pageNo() < 2 : pageNo() >= pageCount) {
        refuse();
      } else {
        turnTo(pageNo() + (toPrevious ? -1 : 1), toPrevious);
      }
      break;
    case ChooserSwipe::Refuse:
      refuse();
      break;
  }
  // A refused swipe is used up too, so the icon under the finger is not chosen.
  return true;
}

void PagedChooserSence::turnTo(int page, bool fromLeft) {
  playChooserClick();
  // Page and flag must change before newPageScene runs, as the new chooser takes both from the
  // statics.
  pageNo() = page;
  if (bool* restart = musicFlag()) *restart = false;
  replaceSence(newPageScene(), fromLeft ? SenceTransition::SlideInLeft : SenceTransition::SlideInRight);
}

void PagedChooserSence::refuse() {
  playEffect("ef_wrong.mp3", style().gatedClicks);
}

void PagedChooserSence::keyback() {
  playChooserClick();
  replaceSence(GateSence::createSceneAtSavedItem(), style().backTransition);
}
