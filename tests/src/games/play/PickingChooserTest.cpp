/*
 * Tests the one-page chooser of game 661, whose six buttons each start a picking task. The chooser
 * is launched from the game list with a stored page number, then driven by taps or by touches
 * passed straight to it. Stages live in statics of the task classes, so a value set before the
 * launch shows whether a button resets it.
 */
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "games/play/Game661GameFourSence.h"
#include "games/play/Game661GameSixSence.h"
#include "games/play/Game661GameThreeSence.h"
#include "games/play/Game661GameTwoSence.h"
#include "games/play/Game661GateSence.h"
#include "shell/GameLaunch.h"
#include "tests/src/games/play/PlayFixture.h"

using engine::Touch;

namespace {

class PickingChooser : public play_test::PlayFixture {
 protected:
  // The page is stored before the scene is built, so that the launch finds it. Launch events are
  // dropped, and tests see only what their own touches cause.
  Game661GateSence* launch(int storedPage) {
    eng->settings().setInt("pageNo_game661", storedPage);
    auto* chooser = show<Game661GateSence>(createGameScene(2));
    driver->advance(0.1);
    newEvents();
    return chooser;
  }
};

TEST_F(PickingChooser, EachButtonStartsItsTaskAtTheFirstStage) {
  // Two rows of three buttons, with positions in percent of the window.
  const struct {
    float x, y;
    const char* task;
    int* stage;  // the task's stage static, none for the tasks of one stage
  } buttons[] = {
      {23, 62, "Game661GameOneSence", nullptr},
      {50, 62, "Game661GameTwoSence", &Game661GameTwoSence::currentObjId},
      {77, 62, "Game661GameThreeSence", &Game661GameThreeSence::currentObjId},
      {23, 27, "Game661GameFourSence", &Game661GameFourSence::currentTypeId},
      {50, 27, "Game661GameFiveSence", nullptr},
      {77, 27, "Game661GameSixSence", &Game661GameSixSence::currentGate},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.task);
    // A task left part-way keeps its stage; the chooser starts it again from the first.
    if (b.stage) *b.stage = 2;
    launch(1);
    driver->tap({b.x, b.y});
    EXPECT_EQ(countOf(newEvents(), "sound effect ef_btn.mp3"), 1);
    ASSERT_TRUE(driver->waitScene(b.task, 3));
    // The stage was 2 before the tap, so a 1 here can only come from a reset.
    if (b.stage) EXPECT_EQ(*b.stage, 1);
  }
}

TEST_F(PickingChooser, SwipesAreRefusedAndTheHiddenArrowsTakeNoTap) {
  Game661GateSence* chooser = launch(1);
  // A swipe ending on button 2 (50 %, 62 %) is refused; exactly 20 points is still a tap.
  Touch swipe = touchAt({379, 298});
  chooser->onTouchBegan(&swipe);
  swipe.location = {400, 298};
  chooser->onTouchEnded(&swipe);
  // The refusal clip is the sole event; a button's click would appear in this list too.
  EXPECT_EQ(newEvents(), (std::vector<std::string>{"sound effect ef_wrong.mp3"}));
  driver->tap({7, 10});
  driver->tap({93, 10});
  // Long enough for a page turn to finish, had one begun. The unchanged pointer then shows that
  // the chooser was not rebuilt.
  driver->advance(1.2);
  EXPECT_EQ(running<Game661GateSence>(), chooser);
  EXPECT_TRUE(newEvents().empty());

  Touch tap = touchAt({380, 298});
  chooser->onTouchBegan(&tap);
  tap.location = {400, 298};
  chooser->onTouchEnded(&tap);
  EXPECT_TRUE(driver->waitScene("Game661GameTwoSence", 3));
}

TEST_F(PickingChooser, AStoredPageOtherThanTheOnlyOneStillOpensTheSixButtons) {
  // Page 1 is the only page, so 2 and 9 are too high and 0 too low; all three are written back as
  // 1.
  for (int stored : {2, 0, 9}) {
    Game661GateSence* chooser = launch(stored);
    ASSERT_NE(chooser, nullptr);
    std::vector<int> tags;
    for (const engine::Sprite* icon : chooser->icons()) tags.push_back(icon->tag());
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 3, 4, 5, 6})) << stored;
    EXPECT_EQ(eng->settings().getInt("pageNo_game661", 0), 1);
    driver->tap({77, 27});
    EXPECT_TRUE(driver->waitScene("Game661GameSixSence", 3)) << stored;
  }
}

}  // namespace
