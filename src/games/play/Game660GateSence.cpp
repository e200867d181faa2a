/*
 * Sets up the level chooser on top of PagedChooserSence: the style gives the layout, addIcon draws
 * each level and iconChosen starts it. Page number and music flag are statics set by createScene,
 * so they outlast a single scene. The stored highest win is read once in initSence, and both the
 * look of an icon and the answer to a tap are derived from that copy.
 */
#include "games/play/Game660GateSence.h"

#include <cstdio>

#include "common/SenceFactory.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "games/play/Game660GameSence.h"

using namespace engine;

int Game660GateSence::curentPageNo = 1;
bool Game660GateSence::changeBgMusic = true;

RefPtr<Scene> Game660GateSence::createScene(int page, bool music) {
  curentPageNo = page;
  changeBgMusic = music;
  return sceneWithLayer<Game660GateSence>();
}

RefPtr<Game660GateSence> Game660GateSence::create() {
  return createSenceLayer<Game660GateSence>();
}

// Sets neither static, unlike createScene, so the new scene takes the page number and music flag
// as they stand.
RefPtr<Scene> Game660GateSence::newPageScene() const {
  return sceneWithLayer<Game660GateSence>();
}

const PagedChooserStyle& Game660GateSence::style() const {
  static const PagedChooserStyle chooser = [] {
    PagedChooserStyle s;
    s.recordCount = Game660GameSence::levelCount;
    // With three levels this makes one page. A change also touches the slots below and the page
    // sum in Game660GameSence::keyback.
    s.perPage = 3;
    s.slots = {{25, 45}, {50, 45}, {75, 45}};
    s.swipe = ChooserSwipe::StopAtEnds;
    s.arrows = ChooserArrows::InsideOnly;
    s.prevArrow = "btn_prev2.png";
    s.nextArrow = "btn_next2.png";
    s.prevAt = {7, 8};
    s.nextAt = {93, 8};
    s.background = "game660_gatebg.png";
    s.backSprite = "btn_fallback4.png";
    s.backTransition = SenceTransition::FadeDown;
    s.music = "game660_bgmusic_gate.mp3";
    s.tick = 1.0f;
    return s;
  }();
  return chooser;
}

bool Game660GateSence::initSence() {
  // Read before the base class sets up, because addIcon compares each level with it.
  finishedLevel = Game660GameSence::storedFinishedLevel();
  return PagedChooserSence::initSence();
}

// Locked levels show a closed icon and no number; the next level to play pulses.
void Game660GateSence::addIcon(int slot, int n) {
  // With level 1 won, levels 1 and 2 are open and 3 is locked.
  const bool locked = n > finishedLevel + 1;
  Sprite* icon = addSpriteIcon(locked ? "game660_gateicon_close.png" : "game660_gateicon.png", slot, n, 1);
  icon->setLocalZOrder(2);
  if (locked) return;
  char number[16];
  std::snprintf(number, sizeof number, "%d", n);
  RefPtr<Label> label = Label::createWithSystemFont(number, "Arial", 100);
  label->setPosition(icon->position());
  designScale(label.get(), 0.5f);
  label->setTextColor({0, 0, 0});
  addChild(label.get(), 2);
  // Once all three levels are won, this would be level 4, so no icon pulses.
  if (n != finishedLevel + 1) return;
  scaleBigToSmallRepeat(icon);
  scaleBigToSmallRepeat(label.get());
}

void Game660GateSence::iconChosen(Sprite* icon) {
  const int level = icon->tag();
  // The same limit as in addIcon; the two must change together, or an icon that looks locked could
  // start its level.
  if (level > finishedLevel + 1) {
    playEffect("ef_error.mp3", true);
    return;
  }
  playChooserClick();
  replaceSence(Game660GameSence::createScene(level), SenceTransition::SplitColumns);
}
