#include <string>

#include "engine/nodes/Sprite.h"
#include "games/play/Game660GameSence.h"
#include "games/play/Game660GateSence.h"
#include "shell/GameLaunch.h"
#include "tests/src/games/PackScreenFixture.h"

namespace {

using engine::Sprite;

class ShootingChooser : public pack_test::PackScreenFixture {
 protected:
  Game660GateSence* openWith(int stored) {
    settings().setInt("finishGateId_game660", stored);
    Game660GateSence* chooser = show<Game660GateSence>(Game660GateSence::createScene(1, true));
    EXPECT_NE(chooser, nullptr);
    return chooser;
  }

  // "L" locked, "o" open, "P" open and pulsing, one letter a level; then the number labels.
  static std::string states(Game660GateSence* chooser) {
    std::string out;
    for (Sprite* icon : chooser->icons()) {
      if (icon->pictureName() == "game660_gateicon_close.png") {
        out += 'L';
      } else {
        out += icon->numberOfRunningActions() > 0 ? 'P' : 'o';
      }
    }
    return out;
  }
};

// Open up to one level above the highest won; a stored value from a foreign store is kept to 0 .. 3.
TEST_F(ShootingChooser, LevelsOpenUpToOneAboveTheHighestWon) {
  struct Case {
    int stored;
    const char* states;
    int labels;
  };
  for (const Case c : {Case{0, "PLL", 1}, Case{1, "oPL", 2}, Case{2, "ooP", 3}, Case{3, "ooo", 3}, Case{-5, "PLL", 1},
                       Case{7, "ooo", 3}}) {
    SCOPED_TRACE(c.stored);
    Game660GateSence* chooser = openWith(c.stored);
    EXPECT_EQ(states(chooser), c.states);
    EXPECT_EQ(static_cast<int>(driver->findAll([](engine::Node* n) { return n->kind() == "Label"; }).size()), c.labels);
    // The clamped value is read, not written back.
    EXPECT_EQ(settings().getInt("finishGateId_game660", 0), c.stored);
    EXPECT_EQ(driver->findPicture("btn_prev2.png"), nullptr);
    EXPECT_EQ(driver->findPicture("btn_next2.png"), nullptr);
  }
}

TEST_F(ShootingChooser, ALockedLevelRefusesAndAnOpenOneStarts) {
  Game660GateSence* chooser = openWith(1);
  tapNode(chooser->icons()[2]);
  driver->advance(0.5);
  EXPECT_TRUE(sawEvent("sound effect ef_error.mp3"));
  EXPECT_EQ(running<Game660GateSence>(), chooser);
  tapNode(chooser->icons()[1]);
  ASSERT_TRUE(driver->waitScene("Game660GameSence", 2));
  EXPECT_EQ(Game660GameSence::id, 2);
}

TEST_F(ShootingChooser, ASwipeOnTheOnlyPageIsRefusedEvenWhenItEndsOnALevel) {
  openWith(3);
  driver->drag({90, 45}, {50, 45});
  driver->advance(0.5);
  EXPECT_TRUE(sawEvent("sound effect ef_wrong.mp3"));
  EXPECT_EQ(driver->sceneName(), "Game660GateSence");
}

TEST_F(ShootingChooser, TheWayBackLeadsToTheGameList) {
  openWith(0);
  driver->keyBack();
  ASSERT_TRUE(driver->waitScene("GateSence", 2));
  EXPECT_TRUE(sawEvent("sound effect ef_btn.mp3"));
}

// Whatever the store holds, the game list opens the chooser's only page.
TEST_F(ShootingChooser, TheGameListOpensTheFirstPageForAnyStoredLevel) {
  for (int stored : {-3, 0, 1, 2, 3, 8}) {
    settings().setInt("finishGateId_game660", stored);
    Game660GateSence::curentPageNo = 5;
    ASSERT_NE(createGameScene(1), nullptr);
    EXPECT_EQ(Game660GateSence::curentPageNo, 1) << stored;
  }
}

}  // namespace
