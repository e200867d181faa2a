/*
 * Tests a running game in which waves of coloured obstacles move towards a boy, and the player
 * clears them by tapping the buttons of the same colours. A cleared wave turns the background to
 * its colour, and tapping the background's colour while obstacles stand loses the run. The score
 * grows with time and sets the number of buttons, the wave size and the speed. The tests advance
 * the clock past the countdown of about four seconds, then play, wait to be caught or leave, and
 * check score, sounds and stored best.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "games/colour/GameSence306.h"
#include "shell/GateSence.h"
#include "tests/src/games/PackScreenFixture.h"

namespace {

using engine::Sprite;

class ColourRunner : public pack_test::PackScreenFixture {
 protected:
  GameSence306* start() {
    GameSence306* runner = show<GameSence306>(GameSence306::createScene(1));
    EXPECT_NE(runner, nullptr);
    return runner;
  }

  // Through the countdown to the first wave of the run.
  void reachRun(GameSence306* runner) {
    driver->advance(4.0);
    // The first wave may come a few frames after the countdown, so the helper waits up to ten
    // frames for it.
    for (int i = 0; i < 10 && runner->getEnemyList().empty(); ++i) driver->frame();
    ASSERT_TRUE(runner->getIsStarted());
    ASSERT_FALSE(runner->getEnemyList().empty());
  }

  Sprite* buttonOf(GameSence306* runner, int colour) {
    for (Sprite* b : runner->getButtonList())
      if (b->tag() == colour) return b;
    // Low scores show fewer buttons, so a colour may have none.
    return nullptr;
  }

  // Taps the buttons of the wave's obstacles, in the order they stand.
  void clearWave(GameSence306* runner) {
    // The colours are copied first, because the taps remove obstacles from the list being read.
    std::vector<int> colours;
    for (Sprite* e : runner->getEnemyList()) colours.push_back(e->tag());
    for (int c : colours) {
      Sprite* button = buttonOf(runner, c);
      ASSERT_NE(button, nullptr) << "no button of colour " << c;
      tapNode(button);
    }
  }

  std::vector<std::string> eventsSince() { return eng->events().takeNew(); }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// The buttons and wave sizes the score calls for.
struct WaveRule {
  int upTo;  // score range (previous upTo, upTo]
  int buttons;
  // An upper limit only; a wave may be smaller.
  int maxSize;
};
// The limits are inclusive: 500 still has two buttons and 501 has three. The last row has a limit
// so high that it takes in all scores above 3000.
const WaveRule kRules[] = {{500, 2, 1},  {1000, 3, 1}, {1500, 4, 1},   {2000, 5, 1},
                           {2500, 5, 2}, {3000, 5, 3}, {1 << 30, 5, 4}};

TEST_F(ColourRunner, EachWaveHasTheButtonsAndSizeItsScoreCallsForInFreshColours) {
  GameSence306* runner = start();
  reachRun(runner);
  std::set<int> rulesSeen;
  std::set<int> sizesSeen;
  // Going past 3500 makes sure that the last row and the seventh speed step are both reached.
  while (runner->getScore() < 3600) {
    ASSERT_FALSE(runner->getIsGameOver()) << "at score " << runner->getScore();
    driver->frame();
    const auto& wave = runner->getEnemyList();
    if (wave.empty()) continue;
    const int s = runner->getScore();
    // The first row whose limit is not below the score applies, so 1200 falls in the third row,
    // with four buttons.
    const auto rule =
        std::find_if(std::begin(kRules), std::end(kRules), [s](const WaveRule& r) { return s <= r.upTo; });
    rulesSeen.insert(static_cast<int>(rule - std::begin(kRules)));
    EXPECT_EQ(static_cast<int>(runner->getButtonList().size()), rule->buttons) << "score " << s;
    EXPECT_LE(static_cast<int>(wave.size()), rule->maxSize) << "score " << s;
    sizesSeen.insert(static_cast<int>(wave.size()));
    std::set<int> colours;
    for (const Sprite* e : wave) {
      // An obstacle in the background's colour could not be cleared, since tapping that button
      // ends the run.
      EXPECT_NE(e->tag(), runner->getBackground()->tag()) << "score " << s;
      // Buttons are numbered from 1, so a tag within the button count has a button to tap.
      EXPECT_LE(e->tag(), rule->buttons);
      colours.insert(e->tag());
    }
    EXPECT_EQ(colours.size(), wave.size()) << "two obstacles of one colour at score " << s;
    clearWave(runner);
  }
  // The run must have met all seven rows, otherwise some rules would have gone unchecked.
  EXPECT_EQ(rulesSeen.size(), std::size(kRules));
  EXPECT_GT(sizesSeen.size(), 1u) << "no wave of several obstacles came";
  // Faster by 0.2 s every 500 points: 7.0 s at the start, 0.2 * 7 less at 3500.
  EXPECT_NEAR(runner->getMoveDuration(), 5.6f, 1e-4);
}

TEST_F(ColourRunner, AnUntouchedRunEndsWhenTheFirstObstacleReachesTheBoy) {
  GameSence306* runner = start();
  // An obstacle needs 85/105 of 7.0 s, about 5.67 s, to reach the boy, so 5.9 s after the
  // countdown the run is over.
  driver->advance(4.0 + 5.9);
  ASSERT_TRUE(runner->getIsGameOver());
  // 85/105 of 7.0 s after the first tick, to within one tick.
  EXPECT_NEAR(runner->getScore(), 580, 10);
  EXPECT_TRUE(sawEvent("sound effect game306_game_over.mp3"));
}

TEST_F(ColourRunner, TheBackgroundsColourWhileObstaclesStandEndsTheRun) {
  GameSence306* runner = start();
  reachRun(runner);
  const int first = runner->getEnemyList().front()->tag();
  clearWave(runner);
  // Half a second lets the background finish its change and the next wave appear. Without standing
  // obstacles the tap below would test nothing.
  driver->advance(0.5);
  EXPECT_EQ(runner->getBackground()->tag(), first);
  ASSERT_FALSE(runner->getEnemyList().empty());
  EXPECT_NE(runner->getEnemyList().front()->tag(), first) << "the next wave took the background's colour";
  tapNode(buttonOf(runner, first));
  EXPECT_TRUE(runner->getIsGameOver());
}

// The best score is stored the moment a run beats it and never lowered.
TEST_F(ColourRunner, ABestScoreIsStoredOnlyWhenARunBeatsIt) {
  struct Case {
    int stored;
    int expected;
  };
  // -1 leaves the setting unwritten, so the first score becomes the best. 100 is beaten, while
  // 1000 stands above the roughly 580 points of an untouched run.
  for (const Case c : {Case{-1, 580}, Case{100, 580}, Case{1000, 1000}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored >= 0) settings().setInt("userMaxSocre_game306", c.stored);
    GameSence306* runner = start();
    driver->advance(4.0 + 5.9);
    ASSERT_TRUE(runner->getIsGameOver());
    const int score = runner->getScore();
    EXPECT_EQ(settings().getInt("userMaxSocre_game306", -1), std::max(score, c.stored));
    EXPECT_EQ(runner->getBestScore(), std::max(score, c.stored));
    EXPECT_NEAR(runner->getBestScore(), c.expected, 10);
  }
}

TEST_F(ColourRunner, TheBestScoreOutlivesARestart) {
  GameSence306* runner = start();
  driver->advance(4.0 + 5.9);
  ASSERT_TRUE(runner->getIsGameOver());
  // The number is copied before the restart, since the best score has to come back from the stored
  // settings and not from the old scene.
  const int best = runner->getBestScore();
  restart();
  EXPECT_EQ(start()->getBestScore(), best);
}

TEST_F(ColourRunner, ReplayStartsANewCountdownWithTheStoredBest) {
  GameSence306* runner = start();
  driver->advance(4.0 + 5.9);
  const int best = runner->getBestScore();
  driver->tap({65, 10});
  ASSERT_TRUE(driver->waitScene("GameSence306", 2));
  // After 1.1 s the new scene is still in its countdown, so the score must be 0 and the run not
  // started.
  driver->advance(1.1);
  GameSence306* again = running<GameSence306>();
  ASSERT_NE(again, runner);
  EXPECT_EQ(again->getScore(), 0);
  EXPECT_FALSE(again->getIsStarted());
  EXPECT_EQ(again->getBestScore(), best);
  EXPECT_TRUE(sawEvent("sound effect ef_btn.mp3"));
}

TEST_F(ColourRunner, TwoRightTapsWithinOneSlideLeaveTheBackgroundCentredOnTheLastColour) {
  GameSence306* runner = start();
  runner->changeBgXl(3);
  driver->advance(0.1);
  runner->changeBgXl(5);
  Sprite* bg = runner->getBackground();
  // The first slide has ended: the background stands centred under the second one.
  driver->advance(0.15);
  EXPECT_EQ(bg->pictureName(), "game306_color3_bg.png");
  EXPECT_FLOAT_EQ(bg->position().y, 240);
  driver->advance(0.35);
  EXPECT_EQ(bg->pictureName(), "game306_color5_bg.png");
  EXPECT_EQ(bg->tag(), 5);
  EXPECT_FLOAT_EQ(bg->position().x, 400);
  EXPECT_FLOAT_EQ(bg->position().y, 240);
  // Counts background pictures other than the background itself. The sprites used for sliding must
  // be gone once both slides are over.
  int temporaries = 0;
  for (const auto& child : runner->children())
    if (auto* s = dynamic_cast<Sprite*>(child.get()); s && s != bg && s->pictureName().ends_with("_bg.png"))
      ++temporaries;
  EXPECT_EQ(temporaries, 0);
}

// Leaving part-way: nothing of the run goes on behind the transition to the game list.
TEST_F(ColourRunner, LeavingStopsTheRunWhereverItIs) {
  struct Case {
    const char* what;
    double leaveAt;
    bool byKey;
  };
  // Leaving at 3.7 s falls inside the countdown, 6.5 s is in the middle of the run, and 9.5 s is
  // just before the catch at about 4 + 5.67 = 9.67 s.
  for (const Case c : {Case{"in the countdown's last second", 3.7, true}, Case{"running, by the sprite", 6.5, false},
                       Case{"just before the catch", 9.5, true}}) {
    SCOPED_TRACE(c.what);
    // With a stored best of 0, any score saved after leaving would show.
    settings().setInt("userMaxSocre_game306", 0);
    // The reference keeps the scene alive after it has been replaced, so its score and flags can
    // still be read.
    engine::RefPtr<GameSence306> runner(start());
    driver->advance(c.leaveAt);
    const int score = runner->getScore();
    eventsSince();
    if (c.byKey) {
      driver->keyBack();
    } else {
      driver->tap({93, 90});
    }
    ASSERT_TRUE(driver->waitScene("GateSence", 3));
    // Long enough for any of the runs to be caught if it went on: even from 3.7 s the catch would
    // be due within 5.97 s.
    driver->advance(6);
    const auto after = eventsSince();
    EXPECT_FALSE(has(after, "sound effect game306_game_over.mp3"));
    EXPECT_FALSE(has(after, "sound effect game306_msg.mp3"));
    EXPECT_TRUE(has(after, "sound effect ef_btn.mp3"));
    EXPECT_EQ(runner->getScore(), score);
    EXPECT_FALSE(runner->getIsGameOver());
    EXPECT_EQ(settings().getInt("userMaxSocre_game306", 0), 0);
    if (c.leaveAt < 4) {
      EXPECT_FALSE(runner->getIsStarted());
    }
  }
}

TEST_F(ColourRunner, WithTheSoundSwitchOffTheRunIsSilent) {
  GameUtil::isSoundOpen = false;
  GameSence306* runner = start();
  reachRun(runner);
  clearWave(runner);
  // An untouched wave needs under 6 s to reach the boy, so the run also ends here and its closing
  // sound would be heard. The tap that follows covers the replay click.
  driver->advance(7);
  driver->tap({35, 10});
  driver->advance(0.1);
  // Looks through the whole log, so the countdown, the taps and the end of the run are all
  // covered.
  for (const std::string& line : eng->events().all()) EXPECT_FALSE(line.starts_with("sound effect ")) << line;
}

}  // namespace
