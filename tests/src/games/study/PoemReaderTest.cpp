/*
 * Tests the poem reader, which lays out a poem as six rows of characters with pinyin and reads
 * them aloud, and the chooser that leads to it. Reading runs on ticks one second apart, and the
 * row being read has a light background. The tests follow it through the logged clips and the
 * background pictures, pausing, resuming or tapping rows at chosen moments. The poem's number is
 * kept both in the static id and under itemId_game51 in the settings, from which the chooser picks
 * its starting row.
 */
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/ListView.h"
#include "games/study/Game51GateSence.h"
#include "games/study/GameSence51.h"
#include "shell/GameLaunch.h"
#include "tests/src/games/study/StudyFixture.h"

namespace study_test {
namespace {

// The order is that of the rows on screen: row 1 is the title, row 2 the author and rows 3 to 6
// the lines.
const char* const kSuffixes[] = {"_title", "_author", "_content1", "_content2", "_content3", "_content4"};

class PoemReaderTest : public StudyFixture {
 protected:
  void SetUp() override {
    // These texts are set before the base SetUp runs, so that it finds them. Poem 1 gets only its
    // first line here, which leaves row 4 without a text for the test of missing rows.
    extraTexts = {
        {"game51_shi_1_title", "静夜思"},
        {"game51_shi_1_title_py", "jìng yè sī"},
        {"game51_shi_1_author", "李 白"},
        {"game51_shi_1_author_py", "lǐ bái"},
        {"game51_shi_1_content1", "床前明月光，"},
        {"game51_shi_1_content1_py", "chuáng qián míng yuè guāng ||"},
        {"game51_shi_1_content", "床前明月光，||疑是地上霜。"},
    };
    StudyFixture::SetUp();
    // Poems 1 and 45 are the two ends of the list. All six clips exist for both, even for rows
    // that have no text.
    for (int poem : {1, 45})
      for (const char* suffix : kSuffixes) sound("game51_shi_" + std::to_string(poem) + suffix + ".mp3", 1.3);
    picture("game51_game_shi_row_bg.png", 400, 60);
    picture("game51_game_shi_row_bg_light.png", 400, 60);
    for (const char* name :
         {"game51_btn_start.png", "game51_btn_pause.png", "game51_btn_prev.png", "game51_btn_next.png"})
      picture(name, 80, 80);
    picture("game51_gate_listitembg.png", 470, 50);
  }

  GameSence51* open(int poem) { return show<GameSence51>(GameSence51::createScene(poem)); }

  // The clips started since the last call, as their row suffix ("_title", ...).
  std::vector<std::string> rowsRead() {
    std::vector<std::string> out;
    for (const std::string& e : eng->events().takeNew()) {
      const std::string start = "sound music game51_shi_";
      if (e.rfind(start, 0) != 0) continue;
      // Looks for the first underscore after the poem number, so numbers of one or two digits both
      // work: "game51_shi_45_title" gives "_title".
      const size_t from = e.find('_', start.size());
      out.push_back(e.substr(from, e.find(".mp3") - from));
    }
    return out;
  }

  // The lit rows, 1 to 6.
  std::vector<int> litRows(GameSence51* reader) const {
    // Returns a list rather than one row, so that a light left on in a row already read would show
    // up as a second entry.
    std::vector<int> lit;
    for (int r = 1; r <= GameSence51::rowCount; ++r)
      if (reader->rowBackground(r)->pictureName() == "game51_game_shi_row_bg_light.png") lit.push_back(r);
    return lit;
  }

  // The same button starts and pauses, so tests tap it again to stop the reading.
  void tapStart() { driver->tap({27, 5.5f}); }
  void tapRow(int row) {
    // Heights in percent of the window, top row first and 11 apart. The row must be 1 to 6, as it
    // indexes the array directly.
    const float y[] = {71, 60, 49, 38, 27, 16};
    driver->tap({27.1f, y[row - 1]});
  }
};

TEST(PoemLayout, GlyphsStandWhereTheirRowAndCountPutThem) {
  const struct {
    int row, count;
    std::vector<float> x;
  } cases[] = {
      {3, 6, {15, 21, 27, 33, 39, 42.5f}},
      {4, 7, {12, 18, 24, 30, 36, 42, 45.5f}},
      {6, 8, {9, 15, 21, 27, 33, 39, 45, 48.5f}},
      {1, 4, {19.5f, 24.5f, 29.5f, 34.5f}},
      {1, 1, {27}},
      {1, 10, {4.5f, 9.5f, 14.5f, 19.5f, 24.5f, 29.5f, 34.5f, 39.5f, 44.5f, 49.5f}},
      {2, 3, {22, 27, 32}},
      {2, 1, {0}},
      {2, 4, {0, 0, 0, 0}},
      {3, 5, {0, 0, 0, 0, 0}},
      {1, 11, std::vector<float>(11, 0)},
      {7, 6, std::vector<float>(6, 0)},
  };
  // Glyph numbers start at 1. Title glyphs stand 5 apart around 27, so 4 of them start at 27 - 1.5
  // * 5 = 19.5. In the lines glyphs are 6 apart, but the last follows after 3.5. Counts or rows
  // outside the layout, such as a title of 11 or a row 7, give 0 for each glyph.
  for (const auto& c : cases)
    for (int i = 1; i <= c.count; ++i)
      EXPECT_FLOAT_EQ(GameSence51::getWidthPercent(c.row, c.count, i), c.x[i - 1])
          << c.row << "/" << c.count << "/" << i;
}

TEST_F(PoemReaderTest, RowsAreCutIntoGlyphsWithoutBlanksAndPinyinKeepsItsPlaceholders) {
  GameSence51* reader = open(1);
  ASSERT_NE(reader, nullptr);
  // The blank between the two characters is dropped, and the keys still count 1, 2 without a gap.
  EXPECT_EQ(reader->getRowCnMap(2), (std::map<int, std::string>{{1, "李"}, {2, "白"}}));
  const std::map<int, std::string> py = reader->getRowPyMap(3);
  // Five syllables and the "||" make six entries. The sixth is empty, which keeps the pinyin in
  // step with the characters, where number 6 is the comma.
  ASSERT_EQ(py.size(), 6u);
  EXPECT_EQ(py.at(1), "chuáng");
  EXPECT_EQ(py.at(6), "");
  EXPECT_EQ(reader->getRowCnMap(3).at(6), "，");
  // A missing row gives no glyph and one empty pinyin label.
  EXPECT_TRUE(reader->getRowCnMap(4).empty());
  EXPECT_EQ(reader->getRowPyMap(4), (std::map<int, std::string>{{1, ""}}));
  // The full text's "||" is a line break.
  EXPECT_FALSE(driver
                   ->findAll([](engine::Node* n) {
                     auto* l = dynamic_cast<engine::Label*>(n);
                     return l && l->string() == "床前明月光，\n疑是地上霜。";
                   })
                   .empty());
  // Opening a poem is enough to store its number.
  EXPECT_EQ(eng->settings().getInt("itemId_game51", 0), 1);
}

TEST_F(PoemReaderTest, StartReadsTheRowsOverAndOverWithTheRowReadLit) {
  GameSence51* reader = open(1);
  EXPECT_TRUE(litRows(reader).empty());
  rowsRead();
  tapStart();
  driver->advance(1.05);
  EXPECT_EQ(rowsRead(), std::vector<std::string>{"_title"});
  EXPECT_EQ(litRows(reader), std::vector<int>{1});
  // Each clip lasts 1.3 s, so each next row starts on the second tick after its clip began.
  std::vector<std::string> rows;
  // The title began at 1 s, so the seven rounds cover 3 s to 15 s. After _content4 the reading
  // wraps to the title, and the seventh round ends on the author.
  for (int i = 0; i < 7; ++i) {
    driver->advance(2);
    for (const std::string& r : rowsRead()) rows.push_back(r);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"_author", "_content1", "_content2", "_content3", "_content4", "_title",
                                            "_author"}));
  // Row 2 is the only lit row at the end, so each row read before it was put back to the plain
  // background.
  EXPECT_EQ(litRows(reader), std::vector<int>{2});
}

TEST_F(PoemReaderTest, APauseDuringARowReadsThatRowAgainOnStart) {
  open(1);
  tapStart();
  driver->advance(3.05);  // the title at 1 s, the author at 3 s
  EXPECT_EQ(rowsRead().back(), "_author");
  // The author's clip began at 3 s and is still sounding when this tap pauses it, so the row
  // counts as unread.
  tapStart();
  driver->advance(3);
  EXPECT_TRUE(rowsRead().empty());
  tapStart();
  driver->advance(1.05);
  EXPECT_EQ(rowsRead(), std::vector<std::string>{"_author"});
}

// Mend: start, pause and start again before anything was read begin with the title, not line 4.
TEST_F(PoemReaderTest, StartPauseStartWithinASecondBeginsWithTheTitle) {
  open(1);
  rowsRead();
  tapStart();
  // Each wait of 0.3 s is shorter than a tick, so nothing has been read when the reading is paused
  // and started again.
  driver->advance(0.3);
  tapStart();
  driver->advance(0.3);
  tapStart();
  driver->advance(1.05);
  EXPECT_EQ(rowsRead(), std::vector<std::string>{"_title"});
}

TEST_F(PoemReaderTest, ATappedRowIsReadOnceAndALaterStartBeginsWithIt) {
  GameSence51* reader = open(1);
  tapStart();
  driver->advance(1.05);
  rowsRead();
  // The tap comes while the title is still sounding. The author's clip replaces it at once,
  // without waiting for a tick.
  tapRow(2);
  EXPECT_EQ(rowsRead(), std::vector<std::string>{"_author"});
  EXPECT_FALSE(reader->playing());
  EXPECT_EQ(litRows(reader), std::vector<int>{2});
  // Four seconds are enough for the clip to end and for several ticks, so the silence shows that
  // no further row follows.
  driver->advance(4);
  EXPECT_TRUE(rowsRead().empty());
  tapStart();
  driver->advance(1.05);
  EXPECT_EQ(rowsRead(), std::vector<std::string>{"_author"});
}

TEST_F(PoemReaderTest, TheArrowsWrapBetween45And1AndTheWayBackOpensTheChooserAtThePoem) {
  const struct {
    int from;
    float x;
    int to;
  } cases[] = {{45, 39, 1}, {1, 15, 45}};
  for (const auto& c : cases) {
    open(c.from);
    driver->tap({c.x, 5.5f});
    ASSERT_TRUE(driver->waitScene("GameSence51", 2));
    EXPECT_EQ(GameSence51::id, c.to);
    EXPECT_EQ(eng->settings().getInt("itemId_game51", 0), c.to);
  }
  // The last case ended on poem 45, so that is the row the chooser must open at.
  driver->keyBack();
  ASSERT_TRUE(driver->waitScene("Game51GateSence", 2));
  EXPECT_EQ(Game51GateSence::itemNo, 45);
}

TEST_F(PoemReaderTest, TheGameListOpensTheChooserAtTheStoredPoem) {
  show<Game51GateSence>(createGameScene(9));
  // With nothing stored the chooser falls back to poem 1. The same entry from the game list must
  // then give 12 once that number is in the settings.
  EXPECT_EQ(Game51GateSence::itemNo, 1);
  eng->settings().setInt("itemId_game51", 12);
  show<Game51GateSence>(createGameScene(9));
  EXPECT_EQ(Game51GateSence::itemNo, 12);
}

TEST_F(PoemReaderTest, TheChooserOpensTheRowChosen) {
  auto* chooser = show<Game51GateSence>(Game51GateSence::createScene(12));
  ASSERT_NE(chooser, nullptr);
  ASSERT_EQ(chooser->list()->items().size(), 45u);
  // The list has been opened at poem 12, so the row at this spot is the twelfth and not one near
  // the top of the list.
  driver->tap({48.5f, 33});
  ASSERT_TRUE(driver->waitScene("GameSence51", 2));
  EXPECT_EQ(GameSence51::id, 12);
  EXPECT_TRUE(sawEvent("sound effect ef_btn.mp3"));
}

}  // namespace
}  // namespace study_test
