/*
 * Plays the shooting game through taps, keys and the clock, and checks score, time, sounds,
 * pictures and the stored level. A typical test opens a level, lets the intro pass, sets `draw` to
 * fix the type of the coming target, waits for it to rise and stops it on the missile. `draw` has
 * to be set before nextTarget, since it is read when the target is drawn. The game runs ten ticks
 * a second. Tap points are percentages of the 800 by 480 window, while node positions are in
 * window units.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "games/play/Game660GateSence.h"
#include "tests/src/games/play/ShootingFixture.h"

namespace {

using engine::Label;
using engine::Sprite;

class ShootingGame : public shooting_test::ShootingFixture {
 protected:
  std::vector<std::string> labels() const {
    std::vector<std::string> texts;
    for (engine::Node* n : driver->findAll([](engine::Node* n) { return dynamic_cast<Label*>(n) != nullptr; }))
      texts.push_back(static_cast<Label*>(n)->string());
    return texts;
  }
  bool shows(const std::string& picture) const { return driver->findPicture(picture) != nullptr; }

  // Taps at mid height every quarter second until the level ends.
  void playUntilTheEnd(Game660GameSence* game) {
    // 800 rounds of a quarter second make 200 seconds, more than the 4 of the intro and the
    // longest clock of 180, so the loop has an end even if the level has none.
    for (int i = 0; i < 800 && !game->getIsFinished(); ++i) {
      driver->tap({60, 50});
      driver->advance(0.25);
    }
  }
};

TEST_F(ShootingGame, EachLevelStartsWithItsRowOfTheTable) {
  struct Case {
    int level;
    const char* score;
    const char* time;
    int spawnTicks;
  };
  for (const Case c : {Case{1, "0 / 10", "180", 30}, Case{2, "0 / 40", "150", 20}, Case{3, "0 / 90", "120", 10}}) {
    SCOPED_TRACE(c.level);
    Game660GameSence* game = open(c.level);
    EXPECT_EQ(labels(), (std::vector<std::string>{c.time, c.score}));
    EXPECT_TRUE(shows("game660_gamebg" + std::to_string(c.level) + ".png"));
    EXPECT_TRUE(sawEvent("sound effect game660_ask" + std::to_string(c.level) + ".mp3"));
    passIntro(game);
    EXPECT_FALSE(shows("game660_message" + std::to_string(c.level) + ".png"));
    // The first target rises one spawn interval into play: at tick 30 in level 1, by when the
    // clock has gone from 180 to 177.
    nextTarget(game);
    EXPECT_EQ(game->getTickCount(), c.spawnTicks);
    // The clock lost one second a whole second after the intro.
    EXPECT_EQ(game->getSecondsLeft(), std::stoi(c.time) - c.spawnTicks / 10);
  }
}

// A level outside 1 .. 3 has no row: it is kept to the nearest one.
TEST_F(ShootingGame, ALevelOutsideTheTableOpensTheNearestOne) {
  for (const auto& [asked, level] : std::vector<std::pair<int, int>>{{-2, 1}, {0, 1}, {4, 3}, {9, 3}}) {
    open(asked);
    EXPECT_EQ(Game660GameSence::id, level) << asked;
    EXPECT_TRUE(shows("game660_gamebg" + std::to_string(level) + ".png")) << asked;
  }
}

// Follows one running score through six hits: 0 + 3 = 3, then 3 - 4 stops at 0, then 5, 8, 13 and
// 13 - 6 = 7. The second hit is the one that proves the lower limit.
TEST_F(ShootingGame, OddTargetsAddTheirNumberAndEvenOnesTakeItAwayDownToZero) {
  Game660GameSence* game = open(3);
  passIntro(game);
  struct Hit {
    int type;
    int score;
  };
  for (const Hit h : {Hit{3, 3}, Hit{4, 0}, Hit{5, 5}, Hit{3, 8}, Hit{5, 13}, Hit{6, 7}}) {
    draw = h.type - 1;
    Sprite* target = nextTarget(game);
    ASSERT_EQ(target->tag(), h.type);
    hit(game, target);
    EXPECT_EQ(game->getScore(), h.score) << "after a " << h.type;
    EXPECT_TRUE(sawEvent(h.type % 2 ? "sound effect game660_add_point.mp3" : "sound effect ef_error.mp3"));
  }
  EXPECT_NE(std::find(labels().begin(), labels().end(), "7 / 90"), labels().end());
  driver->advance(2.0);
  EXPECT_TRUE(sawEvent("sound effect game660_right1.mp3"));
  EXPECT_TRUE(sawEvent("sound effect game660_wrong1.mp3"));
}

// Both targets stand on the missile for a single tick of 0.1 s. The older one is parked first, so
// that it is neither hit nor gone while the newer one is awaited.
TEST_F(ShootingGame, OnlyTheNewestOfTwoTargetsOnTheMissileIsHit) {
  Game660GameSence* game = open(3);
  passIntro(game);
  Sprite* older = nextTarget(game);
  park(older);
  Sprite* newer = nextTarget(game);
  park(newer);
  older->setPosition(game->getMissile()->position());
  newer->setPosition(game->getMissile()->position());
  driver->advance(0.1);
  EXPECT_FALSE(newer->isVisible());
  EXPECT_TRUE(older->isVisible());
}

// The win is decided on whole seconds only: a wrong target in between can still take it away.
TEST_F(ShootingGame, TheWinWaitsForTheWholeSecond) {
  Game660GameSence* game = open(1);
  passIntro(game);
  // A target of type 2, which takes two points away. It is raised first and parked, so that it can
  // be hit at a chosen moment.
  draw = 1;
  Sprite* wrong = nextTarget(game);
  park(wrong);
  draw = 0;
  for (int i = 0; i < 10; ++i) hit(game, nextTarget(game));
  ASSERT_EQ(game->getScore(), 10);
  // On a whole second the win might already be decided, and the wrong hit that follows would prove
  // nothing.
  ASSERT_NE(game->getTickCount() % 10, 0);
  hit(game, wrong);
  EXPECT_EQ(game->getScore(), 8);
  driver->advance(1.0);
  EXPECT_FALSE(game->getIsFinished());
  draw = 0;
  hit(game, nextTarget(game));
  hit(game, nextTarget(game));
  ASSERT_EQ(game->getScore(), 10);
  const int reachedAt = game->getTickCount();
  while (!game->getIsFinished()) driver->frame();
  // The level ends at the next multiple of ten ticks: with the score reached at tick 347, it ends
  // at 350.
  EXPECT_EQ(game->getTickCount(), (reachedAt / 10 + 1) * 10);
  EXPECT_TRUE(game->getIsWin());
  EXPECT_EQ(settings().getInt("finishGateId_game660", 0), 1);
  EXPECT_TRUE(sawEvent("sound effect game660_game_success.mp3"));
  // The result picture comes about half a second after the end: not yet at 0.45 s, but there at
  // 0.55 s.
  driver->advance(0.45);
  EXPECT_FALSE(shows("game660_result_success.png"));
  driver->advance(0.1);
  EXPECT_TRUE(shows("game660_result_success.png"));
  EXPECT_TRUE(shows("game660_btn_start.png"));
}

// Levels 2 and 3 played through with taps: odd targets win, even ones keep the score at zero.
TEST_F(ShootingGame, LevelsTwoAndThreeAreWonAndLostByPlay) {
  // The two stored values show that the highest level won is kept: winning level 2 turns 1 into 2
  // but leaves 3 alone, and a lost level changes nothing.
  struct Case {
    int level;
    int draw;
    int storedBefore;
    bool won;
    int storedAfter;
    const char* result;
  };
  for (const Case c :
       {Case{2, 2, 1, true, 2, "game660_result_success.png"}, Case{2, 2, 3, true, 3, "game660_result_success.png"},
        Case{3, 2, 2, true, 3, "game660_result_finish.png"}, Case{2, 1, 1, false, 1, "game660_result_fail.png"},
        Case{3, 1, 2, false, 2, "game660_result_fail.png"}}) {
    SCOPED_TRACE(std::to_string(c.level) + (c.won ? " won" : " lost"));
    settings().setInt("finishGateId_game660", c.storedBefore);
    eng->events().takeNew();
    Game660GameSence* game = open(c.level);
    // In level 3 a draw of 2 gives type 3, so thirty hits make the 90 points. A draw of 1 gives
    // type 2, which can't lift the score above 0.
    draw = c.draw;
    playUntilTheEnd(game);
    ASSERT_TRUE(game->getIsFinished());
    EXPECT_EQ(game->getIsWin(), c.won);
    // A lost game ends on an empty clock, a won one with time left over.
    EXPECT_EQ(c.won, game->getSecondsLeft() > 0);
    if (!c.won) {
      EXPECT_EQ(game->getScore(), 0);
    }
    EXPECT_EQ(settings().getInt("finishGateId_game660", 0), c.storedAfter);
    EXPECT_TRUE(sawEvent(c.won ? "sound effect game660_game_success.mp3" : "sound effect game660_game_fail.mp3"));
    driver->advance(0.6);
    EXPECT_TRUE(shows(c.result));
    EXPECT_EQ(shows("game660_btn_start.png"), c.won && c.level == 2);
    // Taps after the end move nothing.
    const float heroY = game->getHero()->position().y;
    driver->tap({60, 80});
    EXPECT_FLOAT_EQ(game->getHero()->position().y, heroY);
  }
}

TEST_F(ShootingGame, TheResultButtonsRetryOrGoOnToTheNextLevel) {
  Game660GameSence* game = open(2);
  draw = 2;
  playUntilTheEnd(game);
  driver->advance(0.6);
  driver->tapNode(driver->findPicture("game660_btn_start.png"));
  ASSERT_TRUE(driver->waitScene("Game660GameSence", 2));
  driver->advance(1.1);
  EXPECT_EQ(Game660GameSence::id, 3);
  EXPECT_NE(running<Game660GameSence>(), game);
  driver->tapNode(driver->findPicture("btn_fallback.png"));
  ASSERT_TRUE(driver->waitScene("Game660GateSence", 2));
}

// All of this falls within the 4 seconds of the intro. The first tap moves the hero to 70 percent
// of 480, which is 336, and fires; the second moves it to 144 and must leave no event.
TEST_F(ShootingGame, ATapDuringTheIntroFiresOnceAndOnlyMovesTheHeroAfterwards) {
  Game660GameSence* game = open(1);
  driver->tap({60, 70});
  EXPECT_FLOAT_EQ(game->getHero()->position().y, 480 * 0.7f);
  EXPECT_FALSE(game->getMissileReady());
  EXPECT_TRUE(sawEvent("sound effect game660_fire.mp3"));
  // The fire animation: the frame at (0, 0), then back on the resting frame.
  EXPECT_EQ(game->getHero()->textureRect().origin.y, 0);
  driver->advance(1.5);
  EXPECT_EQ(game->getHero()->textureRect().origin.y, 49);
  eng->events().takeNew();
  driver->tap({60, 30});
  EXPECT_FLOAT_EQ(game->getHero()->position().y, 480 * 0.3f);
  EXPECT_TRUE(eng->events().takeNew().empty()) << "a second shot during the intro";
}

// The checks come at once, after 0.175 s and after 0.325 s, which fits a change of frame about
// every 0.15 s. The second frame starts at 88 because each frame is 88 wide.
TEST_F(ShootingGame, TargetsFlapBetweenTheirTwoFrames) {
  Game660GameSence* game = open(3);
  passIntro(game);
  Sprite* target = nextTarget(game);
  EXPECT_EQ(target->textureRect().origin.x, 0);
  EXPECT_EQ(target->textureRect().size.width, 88);
  driver->advance(0.175);
  EXPECT_EQ(target->textureRect().origin.x, 88);
  driver->advance(0.15);
  EXPECT_EQ(target->textureRect().origin.x, 0);
}

// A way back stops the tick: a game left part-way stores nothing and sounds no result.
TEST_F(ShootingGame, LeavingDuringPlayDecidesNothingBehindTheTransition) {
  struct Case {
    const char* what;
    bool reachTarget;
    bool byKey;
  };
  for (const Case c : {Case{"with the target reached", true, true}, Case{"as the time runs out", false, false}}) {
    SCOPED_TRACE(c.what);
    settings().setInt("finishGateId_game660", 0);
    // This reference keeps the game alive after its scene is replaced, so its state can still be
    // read at the end.
    engine::RefPtr<Game660GameSence> game(open(1));
    passIntro(game.get());
    if (c.reachTarget) {
      for (int i = 0; i < 10; ++i) hit(game.get(), nextTarget(game.get()));
    } else {
      // passIntro stops at the first tick of play, so 179.8 seconds more lead to about tick 1799,
      // just short of the 1800 that empty the clock.
      driver->advance(179.8);
    }
    ASSERT_FALSE(game->getIsFinished());
    eng->events().takeNew();
    if (c.byKey) {
      driver->keyBack();
    } else {
      driver->tap({7, 10});
    }
    ASSERT_TRUE(driver->waitScene("Game660GateSence", 2));
    driver->advance(2);
    EXPECT_FALSE(game->getIsFinished());
    EXPECT_EQ(settings().getInt("finishGateId_game660", 0), 0);
    for (const std::string& line : eng->events().takeNew())
      EXPECT_EQ(line.find("game660_game_"), std::string::npos) << line;
  }
}

}  // namespace
