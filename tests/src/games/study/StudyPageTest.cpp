/*
 * Drives the character page through simulated taps, key presses and time, and judges it by the
 * running scene, the stored settings and the engine's event log. Reading new events also uses them
 * up, so tests empty the log before the step they want to observe. The page's current id and its
 * autoplay flag are static, which lets a test read them after the page has been replaced. Opening
 * a page sets both through createScene.
 */
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/storage/SettingsStore.h"
#include "games/study/Game301GateSence.h"
#include "games/study/GameSence301.h"
#include "games/study/GameSence301Record.h"
#include "games/study/GameSence301Write.h"
#include "tests/src/games/study/StudyFixture.h"

namespace study_test {
namespace {

class StudyPageTest : public StudyFixture {
 protected:
  void SetUp() override {
    StudyFixture::SetUp();
    // The characters the tests open or turn to, including both ends of the range, where the arrows
    // wrap.
    for (int n : {1, 3, 4, 98}) sound("game301_" + std::to_string(n) + ".mp3", 0.8);
  }

  GameSence301* open(int id, bool autoPlay = false) {
    return show<GameSence301>(GameSence301::createScene(id, autoPlay));
  }

  // The spoken clips started since the last call.
  std::vector<std::string> clips() {
    // takeNew empties the log of every new event, not just clips, so anything else logged before
    // this call is gone for the next takeNew. The space that ends the prefix keeps "sound
    // music-stop" out.
    std::vector<std::string> out;
    for (const std::string& e : eng->events().takeNew())
      if (e.rfind("sound music ", 0) == 0) out.push_back(e);
    return out;
  }
};

// Needs no engine, hence plain TEST under a suite name of its own: googletest does not allow TEST
// and TEST_F in one suite.
TEST(StudyPageIds, TheNeighboursWrapBetween98And1) {
  const struct { int id, next, prev; } cases[] = {{1, 2, 98}, {2, 3, 1}, {50, 51, 49}, {97, 98, 96}, {98, 1, 97}};
  // The id is static and outlives this test, so it is put back at the end. The checks in between
  // are EXPECTs, which do not return early and skip that.
  const int saved = GameSence301::id;
  for (const auto& c : cases) {
    GameSence301::id = c.id;
    EXPECT_EQ(GameSence301::getNextId(), c.next) << c.id;
    EXPECT_EQ(GameSence301::getPrevId(), c.prev) << c.id;
  }
  GameSence301::id = saved;
}

TEST_F(StudyPageTest, SetUpStoresTheCharacterAndMakesSureTheTableExists) {
  // Removing the table first proves that opening the page creates it, rather than finding one left
  // by the set-up.
  query("drop table t_font_game301");
  ASSERT_NE(open(3), nullptr);
  EXPECT_EQ(eng->settings().getInt("itemId_game301", 0), 3);
  EXPECT_EQ(query("select name from sqlite_master where name='t_font_game301'").size(), 1u);
  // A second visit finds the table there and goes on.
  ASSERT_NE(open(4), nullptr);
  EXPECT_EQ(eng->settings().getInt("itemId_game301", 0), 4);
}

TEST_F(StudyPageTest, ReadsTheCharacterOnceOnTheFirstTick) {
  open(3);
  // Drops whatever was logged while opening. The checks at 0.9 s and 1.1 s then pin the reading to
  // the tick at about one second, and the further 4 s show that it does not repeat.
  clips();
  driver->advance(0.9);
  EXPECT_TRUE(clips().empty());
  driver->advance(0.2);
  EXPECT_EQ(clips(), (std::vector<std::string>{"sound music game301_3.mp3 once"}));
  driver->advance(4);
  EXPECT_TRUE(clips().empty());
}

TEST_F(StudyPageTest, TheStrokeAnimationLoopsThroughTheFramesTheTextTableCounts) {
  picture("game301_3_anim2.png", 200, 200);
  picture("game301_3_anim3.png", 200, 200);
  open(3);
  // The node is looked up once and kept, because its picture name changes with each frame and a
  // later search for the first name could fail.
  engine::Node* anim = driver->findPicture("game301_3_anim1.png");
  ASSERT_NE(anim, nullptr);
  const auto shown = [anim] { return static_cast<engine::Sprite*>(anim)->pictureName(); };
  // The samples fall at 0.65, 1.25 and 1.85 s, just after the changes of a 0.6 s frame, so the
  // third one sees the loop return to frame 1.
  driver->advance(0.65);
  EXPECT_EQ(shown(), "game301_3_anim2.png");
  driver->advance(0.6);
  EXPECT_EQ(shown(), "game301_3_anim3.png");
  driver->advance(0.6);
  EXPECT_EQ(shown(), "game301_3_anim1.png");
}

TEST_F(StudyPageTest, TheArrowsTurnThePageAndWrapEachPageReadOnItsFirstTick) {
  const struct {
    int from;
    float x;
    int to;
  } cases[] = {{98, 95, 1}, {1, 5, 98}, {3, 95, 4}};
  for (const auto& c : cases) {
    open(c.from);
    clips();
    driver->tap({c.x, 45});
    // The old and the new page share this scene name, so the id check below is what tells them
    // apart.
    ASSERT_TRUE(driver->waitScene("GameSence301", 2)) << c.from;
    EXPECT_EQ(GameSence301::id, c.to);
    EXPECT_FALSE(GameSence301::isAutoPlay);
    EXPECT_EQ(eng->settings().getInt("itemId_game301", 0), c.to);
    driver->advance(1.05);
    // The log was last emptied before the tap, so a single entry also shows that the outgoing page
    // read nothing during the change.
    EXPECT_EQ(clips(), (std::vector<std::string>{"sound music game301_" + std::to_string(c.to) + ".mp3 once"}));
  }
}

TEST_F(StudyPageTest, TappingThePictureRestartsTheReadingAndPulsesIt) {
  open(3);
  // Goes past the first tick, so that the reading has already begun and the press has something to
  // stop.
  driver->advance(1.05);
  eng->events().takeNew();
  driver->press({30, 45});
  EXPECT_EQ(eng->events().takeNew(), (std::vector<std::string>{"sound music-stop", "sound music game301_3.mp3 once"}));
  engine::Node* picture = driver->findPicture("game301_3_pic.png");
  ASSERT_NE(picture, nullptr);
  driver->frame();
  driver->frame();
  EXPECT_GT(picture->scaleX(), 0.8f);
  driver->release({30, 45});
  driver->advance(0.2);
  EXPECT_FLOAT_EQ(picture->scaleX(), 0.8f);
}

TEST_F(StudyPageTest, TheButtonsOpenTheHandwritingAndTheRecordsOfTheCharacter) {
  open(3);
  driver->tap({65, 10});
  // The second half uses character 4 instead of 3, so an id left over from the first half cannot
  // satisfy it.
  ASSERT_TRUE(driver->waitScene("GameSence301Write", 2));
  EXPECT_EQ(GameSence301Write::id, 3);
  open(4);
  driver->tap({35, 10});
  ASSERT_TRUE(driver->waitScene("GameSence301Record", 2));
  EXPECT_EQ(GameSence301Record::fromId, 4);
  EXPECT_TRUE(sawEvent("sound effect ef_btn.mp3"));
}

TEST_F(StudyPageTest, TheWayBackLeadsToTheChooserAtTheCharacter) {
  for (bool useKey : {false, true}) {
    open(3);
    goBack(useKey);
    ASSERT_TRUE(driver->waitScene("Game301GateSence", 2)) << useKey;
    EXPECT_EQ(Game301GateSence::itemNo, 3);
  }
}

TEST_F(StudyPageTest, AutoplayTurnsToTheNextCharacterOnceTheReadingHasEnded) {
  open(3, true);
  driver->advance(1.5);
  EXPECT_EQ(driver->sceneName(), "GameSence301");
  EXPECT_EQ(GameSence301::id, 3);
  // The frame limit makes the test fail rather than hang if the page never turns. The loop ends as
  // soon as the id changes, which may be before the new scene is up, hence the wait afterwards.
  for (int frame = 0; frame < 160 && GameSence301::id == 3; ++frame) driver->frame();
  EXPECT_EQ(GameSence301::id, 4);
  ASSERT_TRUE(driver->waitScene("GameSence301", 2));
  EXPECT_NE(running<GameSence301>(), nullptr);
  EXPECT_TRUE(GameSence301::isAutoPlay);
}

}  // namespace
}  // namespace study_test
