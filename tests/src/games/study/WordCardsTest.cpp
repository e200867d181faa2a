/*
 * Drives the word card screen through taps and time, checking where labels stand, which clips
 * start, and how cards change by autoplay, arrows and the picture strip. Cards are opened through
 * createScene, and their number and autoplay flag are read back from static members that survive a
 * scene change. Clip checks consume the event log, so each one covers only what happened since the
 * last. The timing tests count from the moment a card is set up, as its ticks start there.
 */
#include <string>
#include <vector>

#include "common/GameUtil.h"
#include "engine/nodes/Label.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "games/study/Game622GameSence.h"
#include "shell/GameLaunch.h"
#include "tests/src/games/study/StudyFixture.h"

namespace study_test {
namespace {

class WordCardsTest : public StudyFixture {
 protected:
  void SetUp() override {
    // The words are chosen for their number of pieces: two, three, an empty one between two
    // hyphens, and four. They are assigned before the base set-up runs; the pictures and sounds
    // are added after it.
    extraTexts = {
        {"game622_objpy_1", "píng-guǒ"}, {"game622_objcn_1", "苹果"},          {"game622_objyb_1", "ˈæpl"},
        {"game622_objen_1", "apple"},    {"game622_objpy_2", "hóng-píng-guǒ"}, {"game622_objpy_3", "a--b"},
        {"game622_objcn_3", "大熊猫猫"}, {"game622_objpy_4", "a-b-c-d"},
    };
    StudyFixture::SetUp();
    for (int n = 1; n <= 10; ++n) {
      picture("game622_obj_" + std::to_string(n) + ".png", 300, 300);
      for (const char* kind : {"call", "cn", "en"})
        sound("game622_obj" + std::string(kind) + "_" + std::to_string(n) + ".mp3", 0.6);
    }
    for (const char* name : {"game622_btn_back.png", "game622_btn_prev.png", "game622_btn_next.png",
                             "game622_btn_play.png", "game622_btn_pause.png", "game622_btn_write.png",
                             "game622_btn_writerecord.png", "game622_btn_sound.png", "game622_listbg.png"})
      picture(name, 200, 200);
  }

  Game622GameSence* open(int card, bool autoPlay = false) {
    return show<Game622GameSence>(Game622GameSence::createScene(card, autoPlay));
  }

  // The x (in % of the window) of the labels on a row at `y` %, left to right.
  std::vector<float> labelsAt(float y) const {
    std::vector<float> xs;
    for (engine::Node* n :
         driver->findAll([](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; })) {
      // Turns a position in the 800 x 480 window into percent: (568, 376.8) becomes (71, 78.5).
      // The row is matched with a tolerance of 0.1 because of float rounding in y, while callers
      // compare x exactly.
      const engine::Vec2 at{n->position().x / 8, n->position().y / 4.8f};
      if (std::abs(at.y - y) < 0.1f) xs.push_back(at.x);
    }
    return xs;
  }

  std::vector<std::string> clips() {
    std::vector<std::string> out;
    for (const std::string& e : eng->events().takeNew())
      if (e.rfind("sound music ", 0) == 0) out.push_back(e.substr(12));
    // Cuts off the 12 characters of "sound music ", leaving for example "game622_objcn_1.mp3
    // once".
    return out;
  }
  // The same button starts and pauses the autoplay, so a second call undoes the first.
  void tapPlay() { driver->tap({8, 42}); }
};

TEST_F(WordCardsTest, PinyinAndCharacterLabelsStandByTheirCount) {
  // Pinyin is split at its hyphens: "píng-guǒ" gives two labels at 71 and 83, "a--b" gives three.
  // Comparing whole lists checks the number of labels as well as their places.
  const struct {
    int card;
    std::vector<float> pinyin, characters;
  } cases[] = {
      {1, {71, 83}, {71, 83}},
      {2, {67, 77, 87}, {67, 77, 87}},
      // Two hyphens make an empty middle piece; four characters stand at the left edge.
      {3, {67, 77, 87}, {0, 0, 0, 0}},
      {4, {0, 0, 0, 0}, {}},
      {5, {77}, {77}},
  };
  for (const auto& c : cases) {
    open(c.card);
    EXPECT_EQ(labelsAt(78.5f), c.pinyin) << c.card;
    EXPECT_EQ(labelsAt(67.5f), c.characters) << c.card;
  }
}

TEST_F(WordCardsTest, TheCardReadsItsWordAndShowsItsTranscriptionInBrackets) {
  // Empties the log so that the check below sees only the clip started by opening the card.
  clips();
  open(1);
  EXPECT_EQ(clips(), std::vector<std::string>{"game622_objcn_1.mp3 once"});
  EXPECT_FALSE(driver
                   ->findAll([](engine::Node* n) {
                     auto* l = dynamic_cast<engine::Label*>(n);
                     return l && l->string() == "[ˈæpl]";
                   })
                   .empty());
  // The back, write and write-record buttons are hidden.
  for (int tag : {1, 5, 6})
    for (const auto& child : running<Game622GameSence>()->children())
      if (child->tag() == tag) {
        EXPECT_FALSE(child->isVisible()) << tag;
      }
  const struct {
    engine::Vec2 at;
    const char* clip;
  } buttons[] = {{{95, 71}, "game622_objcn_1.mp3 once"},
                 {{95, 40}, "game622_objen_1.mp3 once"},
                 {{38, 55}, "game622_objcall_1.mp3 once"}};
  for (const auto& b : buttons) {
    driver->advance(1);
    driver->tap(b.at);
    // Checks and empties the log in one go, so each button must account for exactly one clip of
    // its own.
    EXPECT_EQ(clips(), std::vector<std::string>{b.clip});
  }
}

TEST_F(WordCardsTest, WithTheSoundOffTheCardsAreSilent) {
  // Set before the card opens, because opening alone already starts a clip. The switch is static
  // and must be turned on again for later tests; no ASSERT stands in between that could leave
  // early.
  GameUtil::isSoundOpen = false;
  open(1);
  tapPlay();
  driver->tap({95, 71});
  GameUtil::isSoundOpen = true;
  EXPECT_FALSE(sawEvent("sound music game622_objcn_1.mp3 once"));
  EXPECT_FALSE(sawEvent("sound effect ef_btn.mp3"));
  // Silence does not disable the button: the tap still switched the autoplay on.
  EXPECT_TRUE(Game622GameSence::isAutoPlay);
}

TEST_F(WordCardsTest, AutoplayTurnsTheCardEveryThreeTicksAndWrapsTo1) {
  open(9);
  tapPlay();
  EXPECT_TRUE(Game622GameSence::isAutoPlay);
  // The ticks come every second from the card's set-up.
  driver->advance(1.5);
  driver->tap({95, 40});  // a sound button keeps the count going
  // Now about 2.8 s after the set-up: two ticks have passed, so card 9 still stands. The next 0.25
  // s bring the third tick, at 3 s, which turns it.
  driver->advance(1.3);
  EXPECT_EQ(Game622GameSence::itemNo, 9);
  driver->advance(0.25);
  EXPECT_EQ(Game622GameSence::itemNo, 10);
  ASSERT_TRUE(driver->waitScene("Game622GameSence", 1));
  // The outgoing card ticked through the fade without turning again.
  EXPECT_EQ(Game622GameSence::itemNo, 10);
  // The new card counts its own three ticks from zero, and the step past 10 leads to 1.
  driver->advance(3.05);
  EXPECT_EQ(Game622GameSence::itemNo, 1);
  EXPECT_TRUE(Game622GameSence::isAutoPlay);
  ASSERT_TRUE(driver->waitScene("Game622GameSence", 1));
  tapPlay();
  EXPECT_FALSE(Game622GameSence::isAutoPlay);
  // Longer than three ticks, so a card that was still counting would have turned.
  driver->advance(5);
  EXPECT_EQ(Game622GameSence::itemNo, 1);
}

TEST_F(WordCardsTest, TheArrowsWrapAndStopTheAutoplay) {
  const struct {
    int from;
    float y;
    int to;
  } cases[] = {{10, 57, 1}, {1, 72, 10}, {4, 57, 5}};
  for (const auto& c : cases) {
    // Opened with autoplay on, so the flag being false afterwards is the arrow's doing.
    open(c.from, true);
    driver->tap({8, c.y});
    ASSERT_TRUE(driver->waitScene("Game622GameSence", 1));
    EXPECT_EQ(Game622GameSence::itemNo, c.to) << c.from;
    EXPECT_FALSE(Game622GameSence::isAutoPlay);
  }
}

TEST_F(WordCardsTest, TheCardChosenInTheStripIsStoredOnTheWayBackAndReopensFromTheList) {
  Game622GameSence* cards = open(1);
  ASSERT_EQ(cards->strip()->items().size(), 10u);
  // Strip positions count from 0 and cards from 1, so entry 2 is card 3.
  driver->tapNode(cards->strip()->items()[2].get());
  driver->advance(0.6);  // the 0.5 s fade
  ASSERT_TRUE(driver->waitScene("Game622GameSence", 1));
  EXPECT_EQ(Game622GameSence::itemNo, 3);
  // 0 is the default passed to getInt, meaning that nothing has been stored yet.
  EXPECT_EQ(eng->settings().getInt("itemId_game622", 0), 0) << "only the way back stores the card";
  driver->keyBack();
  ASSERT_TRUE(driver->waitScene("GateSence", 2));
  EXPECT_EQ(eng->settings().getInt("itemId_game622", 0), 3);
  show<Game622GameSence>(createGameScene(3));
  EXPECT_EQ(Game622GameSence::itemNo, 3);
  EXPECT_FALSE(Game622GameSence::isAutoPlay);
}

}  // namespace
}  // namespace study_test
