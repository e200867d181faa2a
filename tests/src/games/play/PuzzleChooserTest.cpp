/*
 * Checks the puzzle's chooser: six pages of eight pictures, a dialog for the number of pieces, and
 * the ways out of it. Tests store a page, open the chooser as the game list does, then tap and
 * swipe at points given in percent of the window. Turning a page puts a new chooser scene in place
 * of the old one, so the running scene is fetched again afterwards, and an unchanged pointer
 * proves that no page was turned.
 */
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "games/play/Game405GateSence.h"
#include "games/play/GameSence405.h"
#include "shell/GameLaunch.h"
#include "shell/GateSence.h"
#include "tests/src/games/play/PlayFixture.h"

namespace {

class PuzzleChooser : public play_test::PlayFixture {
 protected:
  // The page has to be stored before the scene is created, because the chooser opens at it. The
  // short advance lets the new scene get going before the first input.
  Game405GateSence* launch(int storedPage) {
    eng->settings().setInt("pageNo_game405", storedPage);
    auto* chooser = show<Game405GateSence>(createGameScene(6));
    driver->advance(0.1);
    return chooser;
  }

  static std::vector<std::string> iconPictures(const Game405GateSence* chooser) {
    std::vector<std::string> names;
    for (const engine::Sprite* icon : chooser->icons()) names.push_back(icon->pictureName());
    return names;
  }

  // A page shows eight pictures in a row: page 3 starts at 8 * 2 + 1 = 17 and ends at 24.
  static std::vector<std::string> picturesFrom(int first) {
    std::vector<std::string> names;
    for (int n = first; n < first + 8; ++n) names.push_back("game405_obj_" + std::to_string(n) + ".png");
    return names;
  }
};

TEST_F(PuzzleChooser, TheGameListOpensTheStoredPageAndAPageOutsideTheSixOpensTheFirst) {
  // Pages 1 to 6 exist. The cases 7, 0 and -2 lie on both sides of that range and must end on page
  // 1.
  const struct { int stored, shown; } cases[] = {{3, 3}, {6, 6}, {7, 1}, {0, 1}, {-2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Game405GateSence* chooser = launch(c.stored);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(iconPictures(chooser), picturesFrom(8 * (c.shown - 1) + 1));
    // The corrected page is also written back, so a stored 7 becomes 1. The default of 0 is no
    // valid page and would reveal a missing value.
    EXPECT_EQ(eng->settings().getInt("pageNo_game405", 0), c.shown);
    engine::Node* dot = driver->findPicture("ball_selected2.png");
    ASSERT_NE(dot, nullptr);
    // The page dots stand 4 percent apart from 40, so page 3 is marked at 48 and page 6 at 60.
    EXPECT_NEAR(driver->percentOf(dot).x, 40 + 4 * static_cast<float>(c.shown - 1), 0.1f);
    EXPECT_TRUE(sawEvent("sound music bgmusic_game405_gate.mp3 loop"));
  }
}

TEST_F(PuzzleChooser, SwipesWrapOverTheSixPages) {
  // A positive dx moves the finger right and turns back a page, a negative one turns forward. The
  // first two cases cross the ends, 1 to 6 and 6 to 1.
  for (const auto& [from, dx, to] : {std::tuple{1, 10.0f, 6}, std::tuple{6, -10.0f, 1}, std::tuple{4, -10.0f, 5}}) {
    launch(from);
    driver->press({50 - dx / 2, 45});
    driver->release({50 + dx / 2, 45});
    driver->advance(1.2);
    auto* chooser = running<Game405GateSence>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(iconPictures(chooser), picturesFrom(8 * (to - 1) + 1)) << from << " " << dx;
  }
}

TEST_F(PuzzleChooser, APictureAsksForThePieceCountAndTheDialogHoldsThePageStill) {
  // Page 2 holds pictures 9 to 16, so its seventh slot is picture 15.
  Game405GateSence* chooser = launch(2);
  newEvents();
  driver->tap({63, 30});  // slot 7: picture 15
  EXPECT_TRUE(chooser->dialogShown());
  EXPECT_EQ(Game405GateSence::selectId, 15);
  EXPECT_EQ(countOf(newEvents(), "sound effect ef_btn.mp3"), 1);

  // Neither the arrows nor a swipe act while the dialog shows.
  driver->tap({90, 10});
  // This swipe covers 40 percent of the width, four times what turns a page in the test above, so
  // the open dialog is what stops it.
  driver->press({30, 80});
  driver->release({70, 80});
  driver->advance(1.2);
  EXPECT_EQ(running<Game405GateSence>(), chooser);
  EXPECT_TRUE(newEvents().empty());

  driver->tap({50, 18});  // close
  EXPECT_FALSE(chooser->dialogShown());
  // The same tap that did nothing before, now with the dialog gone.
  driver->tap({90, 10});
  driver->advance(1.2);
  EXPECT_NE(running<Game405GateSence>(), chooser) << "with the dialog closed the arrows work again";
}

TEST_F(PuzzleChooser, TheDialogsButtonsStartTheChosenPictureWithFourOrNinePieces) {
  // The dialog's two choices differ in height alone: the upper button gives four pieces, the lower
  // nine.
  for (const auto& [buttonY, pieces] : {std::pair{46.0f, 4}, std::pair{32.0f, 9}}) {
    launch(6);
    // Page 6 starts at picture 41, so slot 8 is 48, the last picture there is.
    driver->tap({88, 30});  // slot 8: picture 48
    driver->tap({50, buttonY});
    ASSERT_TRUE(driver->waitScene("GameSence405", 3));
    EXPECT_EQ(GameSence405::id, 48);
    EXPECT_EQ(GameSence405::suiPianNum, pieces);
    EXPECT_TRUE(GameSence405::isChaneBgMusic);
  }
}

TEST_F(PuzzleChooser, TheBackKeyLeadsToTheGameListEvenWhileTheDialogShows) {
  launch(1);
  // Opens the dialog first. One press of the back key must then leave the chooser, not merely
  // close the dialog.
  driver->tap({13, 60});
  driver->keyBack();
  EXPECT_TRUE(driver->waitScene("GateSence", 3));
}

}  // namespace
