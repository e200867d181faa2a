/*
 * Follows the pinyin study game from the group chooser through the table to the card that reads an
 * item aloud. A card reads by ticks one second apart: a tick starts the next clip only once the
 * last has ended, and turns to the next item after the final step. The tests advance the driver's
 * time by fixed amounts and compare the clips logged as engine events. Group, item and the
 * autoplay choice live in static members of GameSence404, which outlast a single card and so show
 * where a scene change led.
 */
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "games/study/Game404GateSence.h"
#include "games/study/GameSence404.h"
#include "games/study/GameSence404Table.h"
#include "shell/GameLaunch.h"
#include "tests/src/games/study/StudyFixture.h"

namespace study_test {
namespace {

class PinyinStudyTest : public StudyFixture {
 protected:
  void SetUp() override {
    StudyFixture::SetUp();
    for (const char* name : {"gamestudy_btn_play.png", "gamestudy_btn_pause.png", "gamestudy_btn_prev.png",
                             "gamestudy_btn_next.png", "game404_game_btn_write.png", "game404_game_btn_record.png",
                             "game404_gate1.png", "game404_gate2.png", "game404_gate3.png"})
      picture(name, 100, 100);
    // Only these items get pictures and sounds, so a test that listens to a reading has to use one
    // of them or add its own.
    for (const char* item : {"ym4", "ym24", "sm1", "zt16", "zt1"}) {
      const std::string base = std::string("game404_") + item;
      picture(base + ".jpg", 200, 200);
      for (const char* suffix : {"_1", "_2", "_3", "_4", "_ci", "_desc"}) {
        picture(base + suffix + ".png", 200, 100);
        // A clip of 1.3 s outlasts one tick but not two, so consecutive clips start 2 s apart. The
        // expected times in the tests rest on this length.
        sound(base + suffix + ".mp3", 1.3);
      }
    }
  }

  GameSence404* open(int group, int item, bool autoPlay) {
    return show<GameSence404>(GameSence404::createScene(group, item, autoPlay));
  }

  // The clips started since the last call, without their "game404_" prefix.
  std::vector<std::string> clips() {
    // The prefix is 20 characters long, so "sound music game404_ym4_1.mp3" becomes "ym4_1". Taking
    // the events also empties the log, which is why some tests call this just to drop what came
    // before.
    std::vector<std::string> out;
    for (const std::string& e : eng->events().takeNew())
      if (e.rfind("sound music game404_", 0) == 0) out.push_back(e.substr(20, e.find(".mp3") - 20));
    return out;
  }

  void tapPlay() { driver->tap({26, 9}); }
  // Names the picture expected on the button from the reading state: a running reading offers
  // pause, a stopped one play.
  std::string playPicture() const { return running<GameSence404>()->reading().isRunning() ? "pause" : "play"; }
};

TEST(PinyinGroups, ItemsStepsAndClipsOfEachGroup) {
  const struct {
    int group, items, steps;
    const char* lastClip;
  } cases[] = {{1, 24, 7, "game404_ym2_desc.mp3"},
               {2, 23, 3, "game404_sm2_desc.mp3"},
               {3, 16, 1, "game404_zt2_1.mp3"},
               {4, 0, 0, ""},
               {0, 0, 0, ""}};
  // Asks for the clip of each group's last step: group 1 ends at step 7 with the description,
  // group 3 at its only step. Unknown groups have no items, no steps and an empty clip name.
  for (const auto& c : cases) {
    EXPECT_EQ(GameSence404::itemCountOf(c.group), c.items) << c.group;
    EXPECT_EQ(GameSence404::stepCountOf(c.group), c.steps) << c.group;
    EXPECT_EQ(GameSence404::stepClip(c.group, 2, c.steps), c.lastClip) << c.group;
  }
  // The picture and the first tone read the same clip.
  EXPECT_EQ(GameSence404::stepClip(1, 3, 1), GameSence404::stepClip(1, 3, 2));
  // As steps 1 and 2 share clip _1, the tone clips lag one behind the step number: step 5 reads
  // _4.
  EXPECT_EQ(GameSence404::stepClip(1, 3, 5), "game404_ym3_4.mp3");
}

TEST_F(PinyinStudyTest, AWholeSyllableIsReadOnceThenTheCardTurnsAndItem16WrapsTo1) {
  open(3, 16, true);
  clips();
  driver->advance(1.05);
  EXPECT_EQ(clips(), std::vector<std::string>{"zt16_1"});
  // The tick at 2 s falls while the clip is still sounding, so the card must stay on item 16.
  driver->advance(1.0);
  EXPECT_EQ(driver->sceneName(), "GameSence404");
  EXPECT_EQ(GameSence404::id, 16);
  driver->advance(1.0);  // the clip ended at 2.35 s: the tick at 3 s turns the card
  EXPECT_EQ(GameSence404::id, 1);
  // The static id changes before the new card is up, so the test waits for the scene before it
  // goes on timing the next reading.
  ASSERT_TRUE(driver->waitScene("GameSence404", 2));
  EXPECT_TRUE(GameSence404::isAutoPlay);
  driver->advance(1.05);
  EXPECT_EQ(clips(), std::vector<std::string>{"zt1_1"});
}

TEST_F(PinyinStudyTest, AFinalIsReadInSevenClipsEachAfterTheLastEnded) {
  open(1, 4, true);
  clips();
  std::vector<std::string> read;
  // Seven clips 2 s apart start at 1, 3, 5 and so on to 13 s. Stopping at 14 s leaves out the tick
  // that would turn the card.
  for (int i = 0; i < 14; ++i) {
    driver->advance(1.0);
    for (const std::string& c : clips()) read.push_back(c);
  }
  EXPECT_EQ(read, (std::vector<std::string>{"ym4_1", "ym4_1", "ym4_2", "ym4_3", "ym4_4", "ym4_ci", "ym4_desc"}));
}

TEST_F(PinyinStudyTest, ThePausedClipIsReadAgainOnResume) {
  open(1, 4, true);
  driver->advance(7.05);  // steps 1 to 4 at 1, 3, 5 and 7 s
  EXPECT_EQ(clips().back(), "ym4_3");
  tapPlay();
  EXPECT_EQ(playPicture(), "play");
  driver->advance(3);
  EXPECT_TRUE(clips().empty());
  tapPlay();
  EXPECT_EQ(playPicture(), "pause");
  // Resuming reads nothing at once: the interrupted clip starts on the first tick, one second
  // later.
  driver->advance(1.05);
  EXPECT_EQ(clips(), std::vector<std::string>{"ym4_3"});
}

// Mend: a tapped tone, then play, pause and play before a tick read anything, reads that tone.
TEST_F(PinyinStudyTest, ATappedToneIsReadAndTheReadingGoesOnFromIt) {
  GameSence404* card = open(1, 4, true);
  driver->advance(1.05);
  clips();
  // This taps the second tone, step 3, while the first clip is still sounding. Its clip starts at
  // once and the reading by itself stops.
  driver->tap({50.8f, 51});
  EXPECT_EQ(clips(), std::vector<std::string>{"ym4_2"});
  EXPECT_EQ(playPicture(), "play");
  driver->frame();
  EXPECT_GT(card->stepSprite(3)->scaleX(), 0.4f);
  // No time passes between the three taps, so no tick can fall among them. They must leave the
  // card reading from step 3, not one step further on.
  tapPlay();
  tapPlay();
  tapPlay();
  driver->advance(1.05);
  EXPECT_EQ(clips(), std::vector<std::string>{"ym4_2"});
}

TEST_F(PinyinStudyTest, OnlyTheGroupsPicturesAnswerTaps) {
  const struct {
    int group, item;
    size_t steps;
  } cases[] = {{1, 4, 7}, {2, 1, 3}, {3, 1, 1}};
  for (const auto& c : cases) {
    GameSence404* card = open(c.group, c.item, false);
    EXPECT_NE(card->stepSprite(static_cast<int>(c.steps)), nullptr) << c.group;
    // A step past the group's count gives null rather than a sprite.
    EXPECT_EQ(card->stepSprite(static_cast<int>(c.steps) + 1), nullptr) << c.group;
    clips();
    // The same spot is tapped in each group: only a final has a tone picture there, so groups 2
    // and 3 must stay silent.
    driver->tap({50.8f, 64});  // a tone of a final
    EXPECT_EQ(clips().size(), c.group == 1 ? 1u : 0u) << c.group;
  }
}

TEST_F(PinyinStudyTest, ACardNotReadingByItselfWaitsForPlay) {
  open(2, 1, false);
  clips();
  driver->advance(3);
  EXPECT_TRUE(clips().empty());
  EXPECT_EQ(playPicture(), "play");
  tapPlay();
  driver->advance(1.05);
  EXPECT_EQ(clips(), std::vector<std::string>{"sm1_1"});
}

TEST_F(PinyinStudyTest, TheArrowsWrapOverTheGroupsItems) {
  const struct {
    int group, from;
    float x;
    int to;
  } cases[] = {{1, 24, 41, 1}, {1, 1, 11, 24}, {2, 1, 11, 23}, {3, 16, 41, 1}, {3, 1, 11, 16}};
  // An x of 41 is the arrow to the next item and 11 the one to the previous. Going on from 24 in
  // group 1 gives 1, and going back from 1 in group 2 gives 23.
  for (const auto& c : cases) {
    open(c.group, c.from, false);
    driver->tap({c.x, 9});
    ASSERT_TRUE(driver->waitScene("GameSence404", 2));
    // The new card has the same scene name as the old one, so the id is what proves the move.
    EXPECT_EQ(GameSence404::id, c.to) << c.group << "/" << c.from;
  }
}

TEST_F(PinyinStudyTest, TheTableLaysOutTheGroupAndOpensAnItemReadingByItself) {
  const struct {
    int group;
    size_t cells;
  } cases[] = {{1, 24}, {2, 23}, {3, 16}, {5, 0}};
  for (const auto& c : cases) {
    auto* table = show<GameSence404Table>(GameSence404Table::createScene(c.group));
    ASSERT_EQ(table->items().size(), c.cells) << c.group;
    // Only group 2 has 23 cells, and the place of the last one checks the whole grid's spacing.
    if (c.cells == 23) {
      engine::Vec2 last = driver->percentOf(table->items().back());
      EXPECT_NEAR(last.x, 74, 0.5);
      EXPECT_NEAR(last.y, 19, 0.5);
    }
  }
  show<GameSence404Table>(GameSence404Table::createScene(3));
  driver->tap({14, 39});  // item 9
  ASSERT_TRUE(driver->waitScene("GameSence404", 2));
  EXPECT_EQ(GameSence404::typeId, 3);
  EXPECT_EQ(GameSence404::id, 9);
  EXPECT_TRUE(GameSence404::isAutoPlay);
  // The back key retraces the way in one level at a time, from card to table to chooser.
  driver->keyBack();
  ASSERT_TRUE(driver->waitScene("GameSence404Table", 2));
  driver->keyBack();
  ASSERT_TRUE(driver->waitScene("Game404GateSence", 2));
}

TEST_F(PinyinStudyTest, TheChooserRefusesSwipesAndOpensTheGroupTapped) {
  sound("ef_wrong.mp3", 0.2);
  // Starts from a wrong page number, so that the 1 expected below shows that opening the chooser
  // resets it.
  Game404GateSence::curentPageNo = 3;
  auto* chooser = show<Game404GateSence>(createGameScene(7));
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(Game404GateSence::curentPageNo, 1);
  EXPECT_EQ(chooser->icons().size(), 3u);
  // Both drags cover 30 percent of the width, 240 points, far beyond the swipe threshold. The
  // exact event list also rules out a click.
  for (float to : {80.0f, 20.0f}) {
    eng->events().takeNew();
    driver->drag({50, 80}, {to, 80});
    EXPECT_EQ(eng->events().takeNew(), std::vector<std::string>{"sound effect ef_wrong.mp3"});
    EXPECT_EQ(driver->sceneName(), "Game404GateSence");
  }
  // A move of exactly the threshold (20 of 800 points) is a tap where it ends.
  driver->press({49.5f, 40});
  // The release point counts, not the press: x 52 lies on the picture of group 2.
  driver->release({52, 40});
  ASSERT_TRUE(driver->waitScene("GameSence404Table", 2));
  EXPECT_EQ(GameSence404Table::typeId, 2);
}

}  // namespace
}  // namespace study_test
