/*
 * Sets up the six-button chooser that leads into the picking tasks. makeStyle() describes the page
 * as data, which the base class gets through style(); a chosen button arrives in iconChosen(),
 * where its tag picks a launcher from taskLaunch. The page number and the music flag are static,
 * so newPageScene() can build another screen without passing them on.
 */
#include "games/play/Game661GateSence.h"

#include <functional>

#include "common/SenceFactory.h"
#include "engine/nodes/Sprite.h"
#include "games/play/Game661GameFiveSence.h"
#include "games/play/Game661GameFourSence.h"
#include "games/play/Game661GameOneSence.h"
#include "games/play/Game661GameSixSence.h"
#include "games/play/Game661GameThreeSence.h"
#include "games/play/Game661GameTwoSence.h"

using namespace engine;

int Game661GateSence::curentPageNo = 1;
bool Game661GateSence::isChaneBgMusic = true;

namespace {

PagedChooserStyle makeStyle() {
  PagedChooserStyle s;
  s.recordCount = Game661GateSence::taskCount;
  s.perPage = 6;
  s.slots = {{23, 62}, {50, 62}, {77, 62}, {23, 27}, {50, 27}, {77, 27}};
  s.iconScale = 0.9f;
  s.swipe = ChooserSwipe::Refuse;
  s.arrows = ChooserArrows::Hidden;
  s.prevArrow = "gamebaby_btn_prev4.png";
  s.nextArrow = "gamebaby_btn_next4.png";
  s.prevAt = {7, 10};
  s.nextAt = {93, 10};
  s.background = "game661_gatebg.png";
  s.backSprite = "btn_fallback.png";
  s.backTransition = SenceTransition::FlipX;
  s.music = "game661_gate_bgmusic.mp3";
  // PickingTaskSence::finish() looks the page up in the settings under this same string, so the
  // two must change together.
  s.pageKey = "pageNo_game661";
  s.gatedClicks = true;
  s.tick = 2.0f;
  return s;
}

// Each button starts its task at the first stage.
const std::function<RefPtr<Scene>()> taskLaunch[Game661GateSence::taskCount] = {
    [] { return Game661GameOneSence::createScene(1); },      [] { return Game661GameTwoSence::createScene(2, 1); },
    [] { return Game661GameThreeSence::createScene(3, 1); }, [] { return Game661GameFourSence::createScene(4, 1); },
    [] { return Game661GameFiveSence::createScene(5); },     [] { return Game661GameSixSence::createScene(6, 1); },
};

}  // namespace

RefPtr<Scene> Game661GateSence::createScene(int page, bool changeMusic) {
  curentPageNo = page;
  isChaneBgMusic = changeMusic;
  return sceneWithLayer<Game661GateSence>();
}

RefPtr<Game661GateSence> Game661GateSence::create() {
  return createSenceLayer<Game661GateSence>();
}

const PagedChooserStyle& Game661GateSence::style() const {
  // Built on the first call and kept from then on, so the returned reference stays valid after the
  // call.
  static const PagedChooserStyle chooserStyle = makeStyle();
  return chooserStyle;
}

RefPtr<Scene> Game661GateSence::newPageScene() const {
  return sceneWithLayer<Game661GateSence>();
}

std::string Game661GateSence::iconPicture(int n) const {
  return "game661_button" + std::to_string(n) + ".png";
}

void Game661GateSence::iconChosen(Sprite* icon) {
  playChooserClick();
  const int tag = icon->tag();
  // Tags count from 1 and the array from 0. A tag outside 1 to 6 would index past the table, so it
  // stops here with only the click sound played.
  if (tag < 1 || tag > taskCount) return;
  replaceSence(taskLaunch[tag - 1](), SenceTransition::SplitColumns);
}
