/*
 * Checks what the balloon levels have in common, using several of them as samples: the start tap,
 * the countdown, the way back to the level list, playing again, and how a level ends. A level
 * shows "ready" and ignores ticks until a first tap starts it. After that the clock runs until the
 * level is won or lost, and the first ending is final. Event lines record the sounds, so tests
 * that judge a single step empty the log just before it.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "games/colour/BalloonCounterLevels.h"
#include "games/colour/BalloonGridLevels.h"
#include "games/colour/BalloonNumberOrderLevels.h"
#include "games/colour/BalloonScoreLevels.h"
#include "games/colour/BalloonTimingLevels.h"
#include "games/colour/Game582GateSence.h"
#include "tests/src/games/colour/BalloonFixture.h"

namespace balloon_test {
namespace {

using engine::Vec2;

// Pads to ten characters with one decimal, like the clock label, so 4.9 gets seven spaces in
// front. Comparing text this way also checks the padding.
std::string shown(double seconds) {
  char text[25];
  std::snprintf(text, sizeof text, "%10.1f", seconds);
  return text;
}

class BalloonSkeletonTest : public BalloonFixture {};

// The countdown levels: first and last shown value, red from below the threshold on, and the
// tick after the last shown value ends the level.
TEST_F(BalloonSkeletonTest, CountdownShowsItsEdgesAndEndsOneTickAfterZero) {
  struct Case {
    const char* name;
    // A function rather than a ready level, so that each level is opened only when its row is
    // tested.
    std::function<BalloonLevelSence*()> open;
    // Both are in tenths of a second: ticks is the full time, and red is the last value still
    // shown in the normal colour.
    int ticks, red;
  };
  const Case cases[] = {
      {"level 16", [this] { return open<GameSence582_8>(16); }, 300, 50},
      {"level 14", [this] { return open<GameSence582_6>(14); }, 150, 50},
      {"level 6", [this] { return open<GameSence582_14>(6); }, 300, 50},
      {"level 7", [this] { return open<GameSence582_15>(7); }, 300, 50},
      {"level 8", [this] { return open<GameSence582_16>(8); }, 100, 30},
      {"level 9", [this] { return open<GameSence582>(9); }, 300, 30},
      {"level 11", [this] { return open<GameSence582_3>(11); }, 60, 10},
      {"level 12", [this] { return open<GameSence582_4>(12); }, 60, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BalloonLevelSence* level = c.open();
    ASSERT_NE(level, nullptr);
    tick(level, 5);
    EXPECT_EQ(timeText(level), "ready") << "the clock runs before the start";
    start();
    EXPECT_EQ(timeText(level), "");
    tick(level);
    EXPECT_EQ(timeText(level), shown((c.ticks - 1) / 10.0));
    EXPECT_FALSE(timeIsRed(level));
    // With 300 and 50 this makes 250 ticks in all and shows 5.0, not yet red. The next tick shows
    // 4.9 in red, 49 more reach 0.0, and only tick 301 ends the level.
    tick(level, c.ticks - c.red - 1);
    EXPECT_EQ(timeText(level), shown(c.red / 10.0));
    EXPECT_FALSE(timeIsRed(level));
    tick(level);
    EXPECT_EQ(timeText(level), shown((c.red - 1) / 10.0));
    EXPECT_TRUE(timeIsRed(level));
    tick(level, c.red - 1);
    EXPECT_EQ(timeText(level), shown(0));
    EXPECT_FALSE(level->finished());
    tick(level);
    EXPECT_TRUE(level->finished());
    // Time up must put exactly one result overlay on the screen.
    EXPECT_EQ(overlays(level), 1);
  }
}

TEST_F(BalloonSkeletonTest, StartTapStopsTheQuestionParksTheLabelAndTouchesNoBalloon) {
  auto* level = open<GameSence582_16>(8);
  EXPECT_TRUE(sawEvent("sound effect game582_ask16.mp3"));
  EXPECT_TRUE(sawEvent("sound music-stop") || !eng->audio().isMusicPlaying());
  EXPECT_EQ(timeText(level), "ready");
  // The start tap is aimed at the balloon on purpose: it has to start the level without counting
  // as a tap on the balloon.
  touch(level->balloon);
  EXPECT_TRUE(level->started());
  EXPECT_EQ(level->tapCount, 0);
  EXPECT_TRUE(sawEvent("sound effects-stop"));
  EXPECT_TRUE(sawEvent("sound effect game582_start.mp3"));
  const Vec2 at = level->time()->position();
  EXPECT_FLOAT_EQ(at.x, 32);
  EXPECT_FLOAT_EQ(at.y, 432);
  // Three seconds give a label that was still swaying time to move away from the stored x.
  driver->advance(3);
  EXPECT_EQ(level->time()->position().x, at.x) << "the label still sways";
  touch(level->balloon);
  EXPECT_EQ(level->tapCount, 1);
}

TEST_F(BalloonSkeletonTest, BackRoadLeadsToThePageOfTheLevelBeforeDuringAndAfterPlay) {
  struct Case {
    int levelNo, page, phase;  // 0 before the start, 1 playing, 2 finished
  };
  // Level 8 belongs to page 1, levels 12 and 16 to page 2. The page has to be right whether the
  // level is waiting, running or over.
  for (const Case c : {Case{8, 1, 0}, Case{8, 1, 1}, Case{16, 2, 2}, Case{12, 2, 0}}) {
    // Packs both values into one number: level 16 in phase 2 is traced as 162.
    SCOPED_TRACE(c.levelNo * 10 + c.phase);
    // The casts give the branches a common type, since pointers to different level classes do not
    // convert to each other.
    BalloonLevelSence* level = c.levelNo == 8    ? static_cast<BalloonLevelSence*>(open<GameSence582_16>(8))
                               : c.levelNo == 16 ? static_cast<BalloonLevelSence*>(open<GameSence582_8>(16))
                                                 : open<GameSence582_4>(12);
    if (c.phase > 0) start();
    if (c.phase > 1) level->gameFail();
    // Empties the log, so the click and the music checked below can only come from leaving the
    // level.
    eng->events().takeNew();
    goBack(c.levelNo == 12);
    EXPECT_TRUE(driver->waitScene("Game582GateSence", 3));
    EXPECT_EQ(Game582GateSence::curentPageNo, c.page);
    const std::vector<std::string> lines = eng->events().takeNew();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "sound effect ef_btn.mp3"), 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "sound music bgmusic_game582_gate.mp3 loop"), lines.end());
  }
}

TEST_F(BalloonSkeletonTest, PlayAgainStartsAfreshKeepsTheLevelNumberAndIsSilentWithEffectsOff) {
  for (bool effects : {true, false}) {
    SCOPED_TRACE(effects);
    GameUtil::isEffectOpen = effects;
    auto* level = open<GameSence582_4>(12);
    start();
    // Level 12 runs for 60 ticks, so tick 61 is the one that fails it.
    tick(level, 61);
    ASSERT_TRUE(failed(level));
    eng->events().takeNew();
    touch(level->playAgain());
    ASSERT_TRUE(driver->waitScene("GameSence582_4", 3));
    const std::vector<std::string> lines = eng->events().takeNew();
    const bool clicked = std::find(lines.begin(), lines.end(), "sound effect ef_btn.mp3") != lines.end();
    EXPECT_EQ(clicked, effects);
    auto* again = running<GameSence582_4>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, level);
    // The new level waits for its own start tap, while its number, a static member, is still 12.
    EXPECT_FALSE(again->started());
    EXPECT_EQ(timeText(again), "ready");
    EXPECT_EQ(GameSence582_4::id, 12);
    goBack(true);
    ASSERT_TRUE(driver->waitScene("Game582GateSence", 3));
    EXPECT_EQ(Game582GateSence::curentPageNo, 2);
    EXPECT_TRUE(sawEvent("sound effect ef_btn.mp3"));
  }
}

TEST_F(BalloonSkeletonTest, AFinishedLevelTakesNoTapButBackAndPlayAgain) {
  auto* level = open<GameSence582_4>(12);
  start();
  level->gameWin();
  touch(level->counted[0].balloon);
  touch(level->counted[1].balloon);
  EXPECT_EQ(level->counted[0].count, 0);
  EXPECT_EQ(level->counted[1].count, 0);
  tick(level, 100);
  // No tick came between the start and the win, so the label is still empty. Any text here would
  // mean that the clock went on after the end.
  EXPECT_EQ(timeText(level), "") << "the tick runs after the end";
}

// The first ending stands: the last balloon tapped in the frame of the final tick has its pop
// sound, but its pop callback, coming after the fail, shows no second overlay and plays no win.
TEST_F(BalloonSkeletonTest, OnlyTheFirstEndingCounts) {
  auto* level = open<GameSence582_12>(4);
  start();
  std::vector<engine::Sprite*> order = level->balloons();
  // Tags carry the numbers, and this level wants them in ascending order. The list is a copy, so
  // sorting it leaves the level's own order alone.
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->tag() < b->tag(); });
  // Stops one short, so that the largest number is left for the final tick.
  for (size_t i = 0; i + 1 < order.size(); ++i) touch(order[i]);
  ASSERT_EQ(level->popCount, 6);
  // Makes the very next tick the last one.
  level->timeCounter = 1;
  const int boons = countEvent("sound effect game582_boon.mp3");
  // Press and release are separated so that the clock runs out between them, while the pop is
  // still under way.
  driver->press(driver->percentOf(order.back()));
  tick(level);
  driver->frame();
  driver->release(driver->percentOf(order.back()));
  EXPECT_EQ(level->popCount, 7);
  EXPECT_EQ(countEvent("sound effect game582_boon.mp3"), boons + 1);
  EXPECT_EQ(overlays(level), 1);
  EXPECT_TRUE(failed(level));
  EXPECT_FALSE(won(level));
  // One fail sound and no win sound show that the late pop counted but did not decide anything.
  EXPECT_EQ(countEvent("sound effect game582_gamefail.mp3"), 1);
  EXPECT_FALSE(sawEvent("sound effect game582_gamewin.mp3"));
}

}  // namespace
}  // namespace balloon_test
