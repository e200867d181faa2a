/*
 * Covers the handwriting screens of the pinyin and word-card games, from showing the model to
 * storing the picture and moving on. Most tests open a screen through createScene, draw a stroke
 * in the middle of its board, save, and then check the database row and the scene that follows.
 * The screens hand their item on through static members, so the tests read these after a scene
 * change. The time advanced after a save must cover the save animation, or the next scene is not
 * yet due.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/DateUtils.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Button.h"
#include "games/study/Game622GameSence.h"
#include "games/study/Game622RecordSence.h"
#include "games/study/Game622WriteSence.h"
#include "games/study/GameSence404.h"
#include "games/study/GameSence404Record.h"
#include "games/study/GameSence404Write.h"
#include "gif/InstantGifData.h"
#include "tests/src/games/study/StudyFixture.h"

namespace study_test {
namespace {

class HandwritingVariantsTest : public StudyFixture {
 protected:
  // Takes the board's place from the screen itself, so the same stroke fits each variant's layout.
  // The current location is the centre, which lies on the board, and the 10 point length is enough
  // to enable the save button.
  static void stroke(HandwritingSence* screen) {
    const engine::Rect board = screen->board()->boundingBox();
    engine::Touch touch;
    touch.location = {board.midX(), board.midY()};
    touch.previousLocation = {board.midX() + 10, board.midY()};
    screen->onTouchesMoved({&touch});
  }

  // Draws, saves and lets the animation end.
  void writeAndSave(HandwritingSence* screen) {
    // The stroke has to come first: the save button stays disabled until something is stamped, and
    // the tap would then do nothing.
    stroke(screen);
    driver->tapNode(screen->saveButton());
    driver->advance(1.55);
  }

  // Reads the clock through the same DateUtils calls each time, so expected titles do not hang on
  // when the tests run.
  static std::string date() { return DateUtils::getTimeStringByMills(DateUtils::getMillSecond()); }
};

TEST(PinyinItemPicture, NamesTheItemByItsGroup) {
  const struct {
    int group, item;
    const char* suffix;
    const char* name;
  } cases[] = {{1, 4, ".jpg", "game404_ym4.jpg"},
               {2, 12, ".jpg", "game404_sm12.jpg"},
               {3, 1, "_1.mp3", "game404_zt1_1.mp3"},
               {0, 1, ".jpg", ""},
               {4, 1, "_1.mp3", ""}};
  // Groups 1, 2 and 3 map to ym, sm and zt, so group 2 with item 12 gives game404_sm12.jpg. Groups
  // 0 and 4 lie just outside that range and give an empty name, whatever the suffix.
  for (const auto& c : cases) EXPECT_EQ(GameSence404Write::itemPicture(c.group, c.item, c.suffix), c.name);
}

TEST_F(HandwritingVariantsTest, ThePinyinScreenShowsItsItemAndStoresItsGroupAndItem) {
  for (const char* name : {"game404_sm5.jpg", "game404writebg.png", "game404write_demobg.png"}) picture(name, 100, 100);
  auto* screen = show<GameSence404Write>(GameSence404Write::createScene(2, 5));
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(driver->findPicture("game404_sm5.jpg"), nullptr);
  const std::string title = "拼音书写-> " + date();
  writeAndSave(screen);
  // One save must leave exactly one row. Its file_path has to equal the path the screen reports,
  // so that the record can find the picture again.
  const SqliteRows rows = query("select * from t_font_game404");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("font_type"), "2");
  EXPECT_EQ(rows[0].at("font_index"), "5");
  EXPECT_EQ(rows[0].at("font_title"), title);
  EXPECT_EQ(rows[0].at("file_path"), screen->savedPath());
  // The record screen opens by itself after the save, and its statics must carry the group and
  // item just written.
  ASSERT_TRUE(driver->waitScene("GameSence404Record", 2));
  EXPECT_EQ(GameSence404Record::typeId, 2);
  EXPECT_EQ(GameSence404Record::fromId, 5);
}

// The pinyin and word-card handwriting and record screens lead back to their study screen, on
// the same item and not reading by itself.
TEST_F(HandwritingVariantsTest, TheWaysBackLeadToTheStudyScreenOfTheItem) {
  picture("game404_ym4.jpg", 200, 200);
  // Captureless lambdas convert to plain function pointers, which lets one table hold creators of
  // four different scene types.
  const struct {
    engine::RefPtr<engine::Scene> (*open)();
    const char* study;
  } cases[] = {
      {[] { return GameSence404Write::createScene(1, 4); }, "GameSence404"},
      {[] { return GameSence404Record::createScene(1, 4); }, "GameSence404"},
      {[] { return Game622WriteSence::createScene(2, 3); }, "Game622GameSence"},
      {[] { return Game622RecordSence::createScene(2); }, "Game622GameSence"},
  };
  for (const auto& c : cases) {
    // Both flags are set to true first, so the false expected later must come from the way back
    // and cannot be left over from an earlier case.
    GameSence404::isAutoPlay = true;
    Game622GameSence::isAutoPlay = true;
    eng->director().replaceScene(c.open());
    driver->frame();
    eng->events().takeNew();
    driver->keyBack();
    // Looks at the first event only, as the click has to come before whatever the scene change
    // itself adds.
    EXPECT_EQ(eng->events().takeNew().front(), "sound effect ef_btn.mp3");
    ASSERT_TRUE(driver->waitScene(c.study, 2)) << c.study;
    if (std::string(c.study) == "GameSence404") {
      EXPECT_EQ(GameSence404::typeId, 1);
      EXPECT_EQ(GameSence404::id, 4);
      EXPECT_FALSE(GameSence404::isAutoPlay);
    } else {
      EXPECT_EQ(Game622GameSence::itemNo, 2);
      EXPECT_FALSE(Game622GameSence::isAutoPlay);
    }
  }
}

TEST_F(HandwritingVariantsTest, TheWordCardsWriteEachCharacterOfTheWordThenListTheRecords) {
  // Item 2 is a word of three characters. Saving one opens the writing screen for the next, and
  // saving the third opens the record list.
  auto* screen = show<Game622WriteSence>(Game622WriteSence::createScene(2, 1));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->characterCount(), 3);
  const char* characters[] = {"红", "苹", "果"};
  for (int index = 1; index <= 3; ++index) {
    // Fetches the running screen again on each round, because the save of the round before
    // replaced the scene and the old pointer no longer stands for the current one.
    screen = running<Game622WriteSence>();
    ASSERT_NE(screen, nullptr) << index;
    EXPECT_EQ(Game622WriteSence::currentWriteFontIndex, index);
    ASSERT_NE(screen->labelModel(), nullptr);
    // No stroke-order GIF is put in the pack here, so the model must be a label with the
    // character.
    EXPECT_EQ(screen->gifModel(), nullptr);
    EXPECT_EQ(screen->labelModel()->string(), characters[index - 1]);
    eng->events().takeNew();
    writeAndSave(screen);
    const std::vector<std::string> events = eng->events().takeNew();
    EXPECT_NE(std::find(events.begin(), events.end(), "sound effect ef_success.mp3"), events.end());
    ASSERT_TRUE(driver->waitScene(index < 3 ? "Game622WriteSence" : "Game622RecordSence", 2)) << index;
    // After the third save the running scene is of another type, so the typed lookup must give
    // null.
    EXPECT_EQ(running<Game622WriteSence>() != nullptr, index < 3);
  }
  EXPECT_EQ(Game622RecordSence::itemNo, 2);
  // Ordering by id gives the rows in the order they were saved, so row 0 belongs to character 1.
  const SqliteRows rows = query("select * from t_font_game622 order by id");
  ASSERT_EQ(rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[static_cast<size_t>(i)].at("item_no"), "2");
    EXPECT_EQ(rows[static_cast<size_t>(i)].at("font_index"), std::to_string(i + 1));
    EXPECT_EQ(rows[static_cast<size_t>(i)].at("font_title"), "我的书写->" + date());
  }
}

TEST_F(HandwritingVariantsTest, TheWordCardModelIsTheStrokeOrderGifWhenThePackHasOne) {
  // A one-frame 1 x 1 GIF for 红 (U+7EA2).
  static const unsigned char gif[] = {'G',  'I',  'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0,    0,    0, 0xFF, 0xFF,
                                      0xFF, 0x2C, 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 0x01, 0, 0x3B};
  std::filesystem::create_directories(root + "/assets/bihua");
  // The file name is the character's code point in upper-case hex. The stream is a temporary and
  // closes at the end of the statement, so the bytes are written out before a screen looks for
  // them.
  std::ofstream(root + "/assets/bihua/7EA2.gif", std::ios::binary)
      .write(reinterpret_cast<const char*>(gif), sizeof gif);
  // A file that is no GIF falls back to the character.
  std::ofstream(root + "/assets/bihua/82F9.gif") << "not a gif";
  const struct {
    int index;
    bool gif;
  } cases[] = {{1, true}, {2, false}, {3, false}};
  // The three cases are a valid GIF, a file that cannot be read as one, and no file at all for the
  // third character. Just one of the two models may exist each time.
  for (const auto& c : cases) {
    auto* screen = show<Game622WriteSence>(Game622WriteSence::createScene(2, c.index));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gifModel() != nullptr, c.gif) << c.index;
    EXPECT_EQ(screen->labelModel() != nullptr, !c.gif) << c.index;
  }
}

TEST_F(HandwritingVariantsTest, AWordCardIndexBeyondTheWordShowsAnEmptyModel) {
  auto* screen = show<Game622WriteSence>(Game622WriteSence::createScene(5, 2));
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->labelModel(), nullptr);
  EXPECT_EQ(screen->labelModel()->string(), "");
  // Even with an empty model the screen can be written on, and saving goes on to the records
  // instead of another character.
  writeAndSave(screen);
  EXPECT_TRUE(driver->waitScene("Game622RecordSence", 2));
}

TEST_F(HandwritingVariantsTest, TheHiddenWordCardBackButtonTakesTheWayBackWithAClick) {
  auto* screen = show<Game622WriteSence>(Game622WriteSence::createScene(2, 1));
  ASSERT_NE(screen, nullptr);
  engine::Node* back = nullptr;
  // The button is found by its tag 3 among the screen's direct children. It is hidden, so the test
  // calls touchEvent itself instead of tapping.
  for (const auto& child : screen->children())
    if (child->tag() == 3) back = child.get();
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->isVisible());
  eng->events().takeNew();
  // Touches other than the end, and other tags, do nothing.
  screen->touchEvent(back, static_cast<int>(engine::ui::Widget::TouchEventType::Began));
  engine::RefPtr<engine::Node> stray = engine::Node::create();
  stray->setTag(7);
  // This one has the right touch type but the wrong tag, while the call before had the right tag
  // but the wrong type. Both conditions must hold before the screen leaves.
  screen->touchEvent(stray.get(), static_cast<int>(engine::ui::Widget::TouchEventType::Ended));
  EXPECT_TRUE(eng->events().takeNew().empty());
  screen->touchEvent(back, static_cast<int>(engine::ui::Widget::TouchEventType::Ended));
  EXPECT_EQ(eng->events().takeNew().front(), "sound effect ef_btn.mp3");
  EXPECT_TRUE(driver->waitScene("Game622GameSence", 2));
}

}  // namespace
}  // namespace study_test
