/*
 * Describes the level chooser to its paged base class and turns a chosen icon into a level scene.
 * The base takes the layout from style() and reaches the page number and music flag through
 * references to this class's statics, so both outlive a single scene. Each icon is made for a
 * level number, which comes back as its tag when chosen and selects the function that opens the
 * level.
 */
#include "games/colour/Game582GateSence.h"

#include <functional>

#include "common/SenceFactory.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "games/colour/BalloonCounterLevels.h"
#include "games/colour/BalloonGridLevels.h"
#include "games/colour/BalloonNumberOrderLevels.h"
#include "games/colour/BalloonRecolourLevels.h"
#include "games/colour/BalloonScoreLevels.h"
#include "games/colour/BalloonTimingLevels.h"
#include "games/colour/GameSence582_11.h"

using namespace engine;

int Game582GateSence::curentPageNo = 1;
bool Game582GateSence::isChaneBgMusic = true;

RefPtr<Scene> Game582GateSence::createScene(int pageNo, bool music) {
  // Both statics are set before the layer is built, since the new layer works with them through
  // pageNo() and musicFlag().
  curentPageNo = pageNo;
  isChaneBgMusic = music;
  return sceneWithLayer<Game582GateSence>();
}

RefPtr<Game582GateSence> Game582GateSence::create() {
  return createSenceLayer<Game582GateSence>();
}

RefPtr<Scene> Game582GateSence::newPageScene() const {
  // Unlike createScene, this leaves the statics alone, so the new scene opens with whatever page
  // number and flag they hold now.
  return sceneWithLayer<Game582GateSence>();
}

const PagedChooserStyle& Game582GateSence::style() const {
  // The style is built on the first call and kept for the rest of the run, so the returned
  // reference stays valid.
  static const PagedChooserStyle chooser = [] {
    PagedChooserStyle s;
    s.recordCount = levelCount;
    s.perPage = 8;
    // There must be a place for each of the perPage icons: the upper row comes first, then the
    // lower one.
    s.slots = {{13, 60}, {38, 60}, {63, 60}, {88, 60}, {13, 30}, {38, 30}, {63, 30}, {88, 30}};
    s.iconScale = 0.8f;
    s.swipe = ChooserSwipe::Wrap;
    s.arrows = ChooserArrows::Always;
    s.prevArrow = "gamebaby_btn_prev.png";
    s.nextArrow = "gamebaby_btn_next.png";
    s.prevAt = {7, 10};
    s.nextAt = {93, 10};
    s.dots = ChooserDots{47, 6, 10, "ball_selected2.png", "ball.png"};
    s.background = "game582_gatebg.png";
    s.backSprite = "btn_fallback2.png";
    s.backTransition = SenceTransition::FlipX;
    s.music = "bgmusic_game582_gate.mp3";
    s.pageKey = "pageNo_game582";
    s.gatedClicks = false;
    s.tick = 2.0f;
    return s;
  }();
  return chooser;
}

void Game582GateSence::addIcon(int slot, int n) {
  // iconChosen reads the level number back from the icon's tag, so n has to be the level number
  // and not the slot on the page.
  addSpriteIcon(formatName("game582_gate", n, ".png"), slot, n, style().iconScale);
  const Vec2 at = slotPosition(slot);
  RefPtr<Label> number = Label::createWithSystemFont(std::to_string(n), "Arial", 40);
  number->setTextColor({255, 255, 255});
  // The number sits below the icon's centre: a slot at height 60 gets its label at 50.
  placeAt(number.get(), at.x, at.y - 10);
  designScale(number.get(), 0.5f);
  addChild(number.get());
}

// The class suffix does not follow the level number: the first page holds _9 to _16.
RefPtr<Scene> Game582GateSence::levelScene(int levelNo) {
  using Opener = std::function<RefPtr<Scene>(int)>;
  static const Opener openers[levelCount] = {
      GameSence582_9::createScene,  GameSence582_10::createScene, GameSence582_11::createScene,
      GameSence582_12::createScene, GameSence582_13::createScene, GameSence582_14::createScene,
      GameSence582_15::createScene, GameSence582_16::createScene, GameSence582::createScene,
      GameSence582_2::createScene,  GameSence582_3::createScene,  GameSence582_4::createScene,
      GameSence582_5::createScene,  GameSence582_6::createScene,  GameSence582_7::createScene,
      GameSence582_8::createScene,
  };
  // Level numbers start at 1 and the table at 0, so the range is checked before indexing. Level 9
  // takes entry 8, GameSence582, and level 10 takes GameSence582_2.
  if (levelNo < 1 || levelNo > levelCount) return nullptr;
  return openers[levelNo - 1](levelNo);
}

void Game582GateSence::iconChosen(Sprite* icon) {
  playChooserClick();
  replaceSence(levelScene(icon->tag()), SenceTransition::SplitColumns);
}
