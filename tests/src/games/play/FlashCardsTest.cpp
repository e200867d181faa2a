/*
 * Tests the two pages of flash cards of game 659, where a tap on a picture reveals its word and
 * plays its clip. Each page keeps twenty objects in one list: odd tags are pictures, and the even
 * tag after each is its word. Tests tap objects by tag and read back which words are visible and
 * which sound lines were logged. An arrow tap builds a new page, so the running one has to be
 * fetched again, while page id and start count carry over.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "games/play/Game659GameSence.h"
#include "shell/GateSence.h"
#include "tests/src/games/PackScreenFixture.h"

namespace {

using engine::Sprite;

class FlashCards : public pack_test::PackScreenFixture {
 protected:
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A null is
  // reported here and still handed to the caller.
  Game659GameSence* open(int page) {
    Game659GameSence* cards = show<Game659GameSence>(Game659GameSence::createScene(page));
    EXPECT_NE(cards, nullptr);
    return cards;
  }

  // Whether the line came since the last look.
  bool heard(const std::string& line) {
    // Takes all new lines, not just the one looked for, so ask about one line per step or clear
    // the log between steps.
    const std::vector<std::string> lines = eng->events().takeNew();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Tags count from 1 and the list from 0: tag 3 is at index 2.
  static Sprite* obj(Game659GameSence* cards, int tag) { return cards->getObjList().at(tag - 1); }

  // The tags of the words that show.
  static std::vector<int> shownWords(Game659GameSence* cards) {
    std::vector<int> tags;
    for (Sprite* o : cards->getObjList())
      if (o->tag() % 2 == 0 && o->isVisible()) tags.push_back(o->tag());
    return tags;
  }
};

TEST_F(FlashCards, APageShowsItsTenPicturesWithTheirWordsHidden) {
  Game659GameSence* cards = open(2);
  // Ten pictures and ten words.
  ASSERT_EQ(cards->getObjList().size(), 20u);
  for (int tag = 1; tag <= 20; ++tag) {
    Sprite* o = obj(cards, tag);
    EXPECT_EQ(o->tag(), tag);
    EXPECT_EQ(o->pictureName(), "game659_2_" + std::to_string(tag) + ".png");
    EXPECT_EQ(o->isVisible(), tag % 2 == 1) << tag;
  }
  // Each word 80 design pixels above its picture; the bottom row's pictures at design y 400.
  EXPECT_FLOAT_EQ(obj(cards, 2)->position().y - obj(cards, 1)->position().y, 80);
  // Design y counts down from the top and node positions count up from the bottom: 480 - 400 = 80.
  EXPECT_FLOAT_EQ(obj(cards, 11)->position().y, 80);
  // Tag 19 is the fifth and last picture of the bottom row, which holds the odd tags 11 to 19.
  EXPECT_FLOAT_EQ(obj(cards, 19)->position().x, 667);
}

TEST_F(FlashCards, TheArrowsTurnThePagesAndWrapAtBothEnds) {
  struct Case {
    int from;
    bool next;
    int to;
  };
  // With two pages, both arrows lead to the other page. Going back from 1 and forward from 2 are
  // the wraps; the remaining two are plain turns.
  for (const Case c : {Case{1, false, 2}, Case{2, true, 1}, Case{1, true, 2}, Case{2, false, 1}}) {
    SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " prev"));
    open(c.from);
    driver->takeEvents();
    driver->tap({c.next ? 93.75f : 6.25f, 33.3f});
    // The old and the new page have the same kind, so the name alone cannot prove a turn. The id
    // and the first picture's name below do.
    ASSERT_TRUE(driver->waitScene("Game659GameSence", 2));
    driver->advance(0.7);
    Game659GameSence* turned = running<Game659GameSence>();
    EXPECT_EQ(Game659GameSence::id, c.to);
    EXPECT_EQ(obj(turned, 1)->pictureName(), "game659_" + std::to_string(c.to) + "_1.png");
    EXPECT_TRUE(sawEvent("sound effect ef_btn.mp3"));
  }
}

TEST_F(FlashCards, APictureShowsOnlyItsOwnWordAndSpeaksIt) {
  Game659GameSence* cards = open(1);
  // Picture 3 owns word 4, and its clip is named after the page and the picture's tag.
  tapNode(obj(cards, 3));
  EXPECT_EQ(shownWords(cards), std::vector<int>{4});
  EXPECT_TRUE(sawEvent("sound effect game659_1_3.mp3"));
  // Its shown word speaks the same clip again and changes nothing.
  eng->events().takeNew();
  tapNode(obj(cards, 4));
  EXPECT_EQ(shownWords(cards), std::vector<int>{4});
  // The whole list is compared, so the order counts: running effects are stopped before the clip
  // starts again, and nothing else is logged.
  EXPECT_EQ(eng->events().takeNew(), (std::vector<std::string>{"sound effects-stop", "sound effect game659_1_3.mp3"}));
  // A second picture takes the word over.
  tapNode(obj(cards, 15));
  EXPECT_EQ(shownWords(cards), std::vector<int>{16});
  EXPECT_TRUE(sawEvent("sound effect game659_1_15.mp3"));
  // The same picture again keeps its word and speaks once more.
  eng->events().takeNew();
  tapNode(obj(cards, 15));
  EXPECT_EQ(shownWords(cards), std::vector<int>{16});
  EXPECT_TRUE(sawEvent("sound effect game659_1_15.mp3"));
}

TEST_F(FlashCards, AHiddenWordTakesNoTap) {
  Game659GameSence* cards = open(1);
  eng->events().takeNew();
  // Tag 6 is the word of picture 5, which has not been tapped and so is still hidden.
  tapNode(obj(cards, 6));
  EXPECT_TRUE(shownWords(cards).empty());
  EXPECT_TRUE(eng->events().takeNew().empty());
}

// The tip plays on the very first build only, whether or not it could be heard.
TEST_F(FlashCards, TheTipIsSpentOnTheFirstBuildEver) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn);
    // Puts the count back to zero, so each pass starts as if the game had never been opened.
    settings().setInt("game659_startCount", 0);
    eng->events().takeNew();
    GameUtil::isSoundOpen = soundOn;
    EXPECT_EQ(open(1)->getStartCount(), 1);
    EXPECT_EQ(heard("sound effect game659_tipmsg.mp3"), soundOn);
    // The sound is on again before the next build, so a silent tip there can only come from the
    // count and not from the switch.
    GameUtil::isSoundOpen = true;
    eng->events().takeNew();
    // The arrow builds a second page, which raises the count from 1 to 2.
    driver->tap({93.75f, 33.3f});
    ASSERT_TRUE(driver->waitScene("Game659GameSence", 2));
    EXPECT_EQ(running<Game659GameSence>()->getStartCount(), 2);
    EXPECT_EQ(settings().getInt("game659_startCount", 0), 2);
    EXPECT_FALSE(heard("sound effect game659_tipmsg.mp3"));
  }
}

TEST_F(FlashCards, WithTheSoundOffWordsStillShowAndNothingIsHeard) {
  GameUtil::isSoundOpen = false;
  Game659GameSence* cards = open(1);
  tapNode(obj(cards, 9));
  EXPECT_EQ(shownWords(cards), std::vector<int>{10});
  driver->keyBack();
  ASSERT_TRUE(driver->waitScene("GateSence", 2));
  // Looks through the whole log, not just the new lines. The prefix covers effects, music and stop
  // requests alike.
  for (const std::string& line : eng->events().all()) EXPECT_FALSE(line.starts_with("sound ")) << line;
}

TEST_F(FlashCards, TheWayBackReturnsToTheGameListAtItsEntry) {
  settings().setInt("savedItemNo", 1);
  // The key and the button on the screen must lead to the same entry of the list.
  for (bool byKey : {true, false}) {
    open(1);
    if (byKey) {
      driver->keyBack();
    } else {
      driver->tap({93, 90});
    }
    ASSERT_TRUE(driver->waitScene("GateSence", 2));
    EXPECT_EQ(GateSence::itemNo, 1);
  }
}

}  // namespace
