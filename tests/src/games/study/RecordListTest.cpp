/*
 * Checks the record list screens of three study games from end to end: rows go into the SQLite
 * tables and pictures into the writable folder, a list scene is shown, and the tests read its
 * cards or tap them. Rows are stored before the list is shown, so a change made later is seen by
 * building the list again. Two numberings run through the tests: tags count the cards from 1 with
 * the newest record first, while row ids and the helpers' path lists count from the oldest. A row,
 * its picture file and its card are checked separately, because a delete can stop partway.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/nodes/FrameCapture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ThumbnailSprite.h"
#include "engine/render/PngEncoder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LazyLayout.h"
#include "engine/ui/ListView.h"
#include "games/study/Game622RecordSence.h"
#include "games/study/GameSence301.h"
#include "games/study/GameSence301Record.h"
#include "games/study/GameSence404Record.h"
#include "tests/src/games/study/StudyFixture.h"

namespace study_test {
namespace {

namespace fs = std::filesystem;

class RecordListTest : public StudyFixture {
 protected:
  // A small saved picture in the writable directory; its full path.
  std::string savedPicture(const std::string& name) {
    // Eight pixels wide, so that a copy shrunk to half measures 4, which the shrinking test relies
    // on.
    engine::Image image(8, 8);
    image.setPixel(1, 1, {0, 0, 0, 255});
    const std::string path = writable() + name;
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before its path is handed out.
    std::ofstream(path, std::ios::binary) << engine::encodePng(image);
    return path;
  }

  // The ASSERT macros return from this helper only, so a failed insert is reported here while the
  // calling test goes on.
  void add301(int fontIndex, const std::string& title, const std::string& path) {
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    ASSERT_TRUE(store.insertTable_font_game301(fontIndex, title, path));
    store.closeDataBase();
  }

  // Three records of characters 7, 8 and 9, oldest first.
  std::vector<std::string> threeRecords() {
    std::vector<std::string> paths;
    // In the empty table these rows get ids 1, 2 and 3. Character 9 is therefore the newest: it
    // has tag 1 in the list and its picture is paths[2].
    for (int n : {7, 8, 9}) {
      paths.push_back(savedPicture("image_1_" + std::to_string(n) + ".png"));
      add301(n, "title " + std::to_string(n), paths.back());
    }
    return paths;
  }

  // The list as its first frame leaves it: the cards in view are filled.
  GameSence301Record* open() {
    // 5 is the study page the list is opened from, and the way back is expected to lead there.
    GameSence301Record* list = show<GameSence301Record>(GameSence301Record::createScene(5));
    // Showing the scene is followed by an explicit draw, because cards are filled as they come
    // into view.
    engine::drawFrame(*eng);
    return list;
  }

  // Looks at the card's direct children only and tells the buttons apart by their picture name;
  // null when none matches.
  static engine::ui::Button* buttonOf(engine::ui::Layout* card, const std::string& picture) {
    for (const auto& child : card->children()) {
      auto* button = dynamic_cast<engine::ui::Button*>(child.get());
      if (button && button->describe() == "picture=" + picture) return button;
    }
    return nullptr;
  }

  // The first label in child order is the title. A card without a label gives an empty string, so
  // a comparison fails instead of crashing.
  static std::string titleOf(engine::ui::Layout* card) {
    for (const auto& child : card->children())
      if (auto* label = dynamic_cast<engine::Label*>(child.get())) return label->string();
    return "";
  }

  // Works for the 301 list only, because of the picture name. The button must carry its card's
  // tag, the link between a tap and the record to delete.
  void tapDelete(RecordListSence* list, int tag) {
    engine::ui::Button* del = buttonOf(list->card(tag), "game301record_list_btn_del.png");
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(del->tag(), tag);
    driver->tapNode(del);
  }

  std::vector<std::string> ids() {
    std::vector<std::string> out;
    for (const SqliteRow& row : query("select id from t_font_game301 order by id")) out.push_back(row.at("id"));
    return out;
  }
};

// A card is filled and its writing read only once the card comes into view, and then shrunk to
// half (the list shows it at 0.375 of its size); the shrunk copies go when the list is left.
TEST_F(RecordListTest, WritingIsReadWhenItsCardComesIntoViewAndShrunk) {
  // Picture 12 is stored last and so belongs to tag 1, while picture 1 belongs to tag 12, at the
  // far end of the strip.
  for (int n = 1; n <= 12; ++n) add301(3, "t", savedPicture("image_2_" + std::to_string(n) + ".png"));
  GameSence301Record* list = open();
  auto writing = [list](int tag) -> engine::ThumbnailSprite* {
    for (const auto& child : list->card(tag)->children())
      if (auto* s = dynamic_cast<engine::ThumbnailSprite*>(child.get())) return s;
    return nullptr;
  };
  auto drawn = [this] {
    for (int i = 0; i < 2; ++i) {
      driver->frame();
      engine::drawFrame(*eng);
    }
  };
  drawn();
  // Takes the zero-based strip index, so 11 is the card with tag 12. It asks the strip directly,
  // not card(), to observe the card without disturbing it.
  auto filled = [list](int index) {
    auto* card = dynamic_cast<engine::ui::LazyLayout*>(list->strip()->item(index));
    return card && card->isBuilt();
  };
  EXPECT_TRUE(filled(0));
  // This comes before writing(12) below, since that lookup finds a sprite in the card although no
  // frame was drawn in between.
  EXPECT_FALSE(filled(11)) << "a card out of view is not filled";
  ASSERT_NE(writing(1), nullptr);
  ASSERT_NE(writing(12), nullptr);
  ASSERT_NE(writing(1)->texture(), nullptr);
  // The 8 pixel picture is held as a 4 pixel texture, yet the sprite still reports 8 x 8, so
  // scaling and placement don't depend on the shrinking.
  EXPECT_EQ(writing(1)->texture()->pixelsWide(), 4);
  EXPECT_EQ(writing(1)->contentSize(), (engine::Size{8, 8})) << "it keeps the picture's own size";
  EXPECT_EQ(writing(1)->pictureName(), writable() + "image_2_12.png") << "the newest card first";
  // The card may have its sprite by now, but the costly part, reading the file, must not have been
  // asked for.
  EXPECT_FALSE(writing(12)->isRequested());
  EXPECT_EQ(writing(12)->texture(), nullptr);

  list->strip()->jumpToItem(11);
  drawn();
  ASSERT_NE(writing(12)->texture(), nullptr);
  EXPECT_EQ(writing(12)->texture()->pixelsWide(), 4);

  show<GameSence301>(GameSence301::createScene(5, false));
  // Picture 1 belongs to tag 12, whose texture was just seen loaded, so finding nothing under its
  // key for factor 2 means it was released.
  EXPECT_EQ(eng->textures().find(engine::TextureCache::shrunkKey(writable() + "image_2_1.png", 2)), nullptr);
}

// An empty table must still give a usable screen with its back sprite.
TEST_F(RecordListTest, WithNoRecordsTheStripIsEmpty) {
  GameSence301Record* list = open();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->strip()->items().empty());
  EXPECT_NE(driver->findPicture("btn_fallback.png"), nullptr);
}

TEST_F(RecordListTest, ShowsTheNewestRecordFirstWithTagsInThatOrder) {
  const std::vector<std::string> paths = threeRecords();
  GameSence301Record* list = open();
  ASSERT_EQ(list->strip()->items().size(), 3u);
  for (int tag = 1; tag <= 3; ++tag) {
    engine::ui::Layout* card = list->card(tag);
    ASSERT_EQ(card, list->strip()->item(tag - 1));
    // Tags run against the characters: tag 1 is character 9 and tag 3 is character 7. In the same
    // way tag 1 takes paths[2] below.
    const int character = 10 - tag;
    EXPECT_EQ(titleOf(card), "title " + std::to_string(character));
    EXPECT_EQ(buttonOf(card, "game301_gate_listbg.png")->tag(), tag);
    EXPECT_NE(spriteShowing(card, "game301_" + std::to_string(character) + "_anim1.png"), nullptr);
    EXPECT_NE(spriteShowing(card, "game301write_userbg.png"), nullptr);
    EXPECT_NE(spriteShowing(card, paths[static_cast<size_t>(3 - tag)]), nullptr);
  }
  EXPECT_LT(list->card(1)->convertToWorldSpace({}).x, list->card(2)->convertToWorldSpace({}).x);
}

TEST_F(RecordListTest, ARecordWhosePictureIsGoneShowsItsCardWithoutTheWriting) {
  add301(7, "gone", writable() + "image_1_7.png");
  GameSence301Record* list = open();
  ASSERT_EQ(list->strip()->items().size(), 1u);
  EXPECT_EQ(titleOf(list->card(1)), "gone");
  EXPECT_EQ(spriteShowing(list->card(1), writable() + "image_1_7.png"), nullptr);
  // No missing-picture event may appear either: a lost file is an expected state of a record, not
  // a loading error.
  EXPECT_FALSE(sawEvent("missing picture " + writable() + "image_1_7.png"));
}

TEST_F(RecordListTest, DeletingACardRemovesItsRowAndPictureAndLeavesItsGap) {
  const std::vector<std::string> paths = threeRecords();
  GameSence301Record* list = open();
  // Positions are taken before the delete, to show afterwards that the neighbours have not moved.
  const float first = list->card(1)->convertToWorldSpace({}).x;
  const float third = list->card(3)->convertToWorldSpace({}).x;
  // Empties the event list, so that the next takeNew returns only what the tap caused.
  eng->events().takeNew();
  tapDelete(list, 2);
  EXPECT_EQ(eng->events().takeNew(), (std::vector<std::string>{"sound effect ef_btn.mp3"}));
  // Tag 2 is the middle record, which is id 2 and paths[1] from either end.
  EXPECT_EQ(ids(), (std::vector<std::string>{"1", "3"}));
  EXPECT_FALSE(fs::exists(paths[1]));
  EXPECT_TRUE(fs::exists(paths[0]));
  EXPECT_TRUE(fs::exists(paths[2]));
  EXPECT_FALSE(list->card(2)->isVisible());
  EXPECT_TRUE(list->card(1)->isVisible());
  EXPECT_EQ(list->card(1)->convertToWorldSpace({}).x, first);
  EXPECT_EQ(list->card(3)->convertToWorldSpace({}).x, third);

  // Built again, the two remaining cards sit side by side as tags 1 and 2.
  list = open();
  ASSERT_EQ(list->strip()->items().size(), 2u);
  EXPECT_EQ(titleOf(list->card(1)), "title 9");
  EXPECT_EQ(titleOf(list->card(2)), "title 7");
  // First and third were two card widths apart, so half of that is one step. With first at 100 and
  // third at 500, the second place is at 300.
  EXPECT_EQ(list->card(2)->convertToWorldSpace({}).x, third - (third - first) / 2);
}

TEST_F(RecordListTest, WhenTheDatabaseDoesNotOpenADeleteChangesNothing) {
  const std::vector<std::string> paths = threeRecords();
  GameSence301Record* list = open();
  const std::string db = writable() + "user_record.db3";
  fs::rename(db, db + ".away");
  // A directory under the database's name makes SQLite fail to open it, while the real file waits
  // under another name.
  fs::create_directory(db);
  tapDelete(list, 1);
  EXPECT_TRUE(fs::exists(paths[2]));
  EXPECT_TRUE(list->card(1)->isVisible());
  // The directory has to go first, since a file cannot be renamed onto a directory, and ids()
  // needs the real database back.
  fs::remove(db);
  fs::rename(db + ".away", db);
  EXPECT_EQ(ids(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(RecordListTest, WhenTheRowCannotBeDeletedThePictureAndTheCardStay) {
  const std::vector<std::string> paths = threeRecords();
  GameSence301Record* list = open();
  // Here the database still opens but the delete statement fails, the other way a delete can stop
  // before the picture is touched.
  query("drop table t_font_game301");
  tapDelete(list, 1);
  EXPECT_TRUE(fs::exists(paths[2]));
  EXPECT_TRUE(list->card(1)->isVisible());
}

TEST_F(RecordListTest, APathOutsideTheWritableDirectoryIsNeverRemoved) {
  const std::string outside = root + "/outside.png";
  std::ofstream(outside) << "not ours";
  // This path begins with the writable directory and leaves it again through "..", so comparing
  // the beginning of the path would not be enough.
  const std::string climbing = writable() + "../outside2.png";
  std::ofstream(climbing) << "not ours either";
  add301(7, "outside", outside);
  add301(8, "climbing", climbing);
  GameSence301Record* list = open();
  tapDelete(list, 1);
  tapDelete(list, 2);
  // The rows go even though their files are refused, so such records do not stay in the list for
  // good.
  EXPECT_TRUE(ids().empty());
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(climbing));
  EXPECT_TRUE(sawEvent("refused remove outside the data directory"));
}

// A tampered row cannot make the list read a file from elsewhere: its card shows, without the
// writing, and the picture is never loaded.
TEST_F(RecordListTest, APictureOutsideTheWritableDirectoryIsNeverRead) {
  const std::string outside = root + "/outside.png";
  // A copy of a valid picture, so that only its place, not its content, can be the reason it isn't
  // shown.
  fs::copy_file(savedPicture("image_1_1.png"), outside);
  fs::create_symlink(outside, writable() + "image_1_2.png");
  fs::create_symlink(root, writable() + "uplink");
  // Four ways out: a plain outside path, a climb with "..", a link to the file and a link to a
  // directory above it.
  const std::vector<std::string> paths = {outside, writable() + "../outside.png", writable() + "image_1_2.png",
                                          writable() + "uplink/outside.png"};
  for (const std::string& path : paths) add301(7, "tampered", path);
  GameSence301Record* list = open();
  ASSERT_EQ(list->strip()->items().size(), paths.size());
  for (const std::string& path : paths) {
    EXPECT_EQ(spriteShowing(list, path), nullptr) << path;
    EXPECT_EQ(eng->textures().find(path), nullptr) << path;
  }
  // Also looked up under the real path, in case a link was resolved before loading.
  EXPECT_EQ(spriteShowing(list, outside), nullptr);
  EXPECT_EQ(eng->textures().find(outside), nullptr);
}

TEST_F(RecordListTest, TappingACardReadsItsCharacterOnTheMusicChannel) {
  threeRecords();
  sound("game301_8.mp3", 1);
  sound("game301_9.mp3", 1);
  GameSence301Record* list = open();
  eng->events().takeNew();
  driver->tapNode(buttonOf(list->card(1), "game301_gate_listbg.png"));
  EXPECT_EQ(eng->events().takeNew(), (std::vector<std::string>{"sound music game301_9.mp3 once"}));
  driver->tapNode(buttonOf(list->card(2), "game301_gate_listbg.png"));
  // The second tap comes while the one second clip of character 9 is playing, so that clip is
  // stopped before the next one starts.
  EXPECT_EQ(eng->events().takeNew(), (std::vector<std::string>{"sound music-stop", "sound music game301_8.mp3 once"}));
}

TEST_F(RecordListTest, TheWayBackLeadsToTheStudyPageItWasOpenedFrom) {
  for (bool useKey : {false, true}) {
    // Opened anew for each way back, because the first pass has already left the list.
    open();
    if (useKey) {
      driver->keyBack();
    } else {
      driver->tap({93, 90});
    }
    ASSERT_TRUE(driver->waitScene("GameSence301", 2)) << useKey;
    EXPECT_EQ(GameSence301::id, 5);
    EXPECT_FALSE(GameSence301::isAutoPlay);
  }
}

TEST_F(RecordListTest, ThePinyinListShowsEveryGroupWithItsPictureAndSound) {
  SqliteManager store;
  ASSERT_TRUE(store.openOrCreateSqliteDatebase());
  store.insertTable_font_game404(1, 4, "a", "");
  store.insertTable_font_game404(2, 5, "b", "");
  store.insertTable_font_game404(3, 6, "c", "");
  store.closeDataBase();
  for (const char* clip : {"game404_ym4_1.mp3", "game404_sm5_1.mp3", "game404_zt6_1.mp3"}) sound(clip, 0.5);
  picture("game404record_list_btn_del.png", 60, 60);
  GameSence404Record* list = show<GameSence404Record>(GameSence404Record::createScene(2, 1));
  ASSERT_EQ(list->strip()->items().size(), 3u);
  // The groups were stored as ym, sm, zt and show in reverse, newest first.
  const char* models[] = {"game404_zt6.jpg", "game404_sm5.jpg", "game404_ym4.jpg"};
  const char* clips[] = {"game404_zt6_1.mp3", "game404_sm5_1.mp3", "game404_ym4_1.mp3"};
  for (int tag = 1; tag <= 3; ++tag) {
    engine::ui::Layout* card = list->card(tag);
    EXPECT_NE(spriteShowing(card, "game404write_demobg.png"), nullptr);
    EXPECT_NE(spriteShowing(card, models[tag - 1]), nullptr);
    eng->events().takeNew();
    driver->tapNode(buttonOf(card, "game404record_listbg.png"));
    const std::vector<std::string> events = eng->events().takeNew();
    ASSERT_FALSE(events.empty());
    // Only the last event is compared, since a tap may first log others, such as stopping the
    // previous clip.
    EXPECT_EQ(events.back(), std::string("sound music ") + clips[tag - 1] + " once");
  }
}

TEST_F(RecordListTest, TheWordCardListShowsEachCardsCharacterAndItsTapDoesNothing) {
  SqliteManager store;
  ASSERT_TRUE(store.openOrCreateSqliteDatebase());
  for (int index : {1, 2, 3}) store.insertTable_font_game622(2, index, "t", "");
  store.insertTable_font_game622(2, 4, "beyond the word", "");
  store.closeDataBase();
  Game622RecordSence* list = show<Game622RecordSence>(Game622RecordSence::createScene(2));
  ASSERT_EQ(list->strip()->items().size(), 4u);
  // Text 2 is 红苹果, so indexes 3, 2 and 1 give 果, 苹 and 红. Index 4 lies past the end and gives an
  // empty label. Each character takes three bytes in UTF-8, so the index must count characters.
  const char* characters[] = {"", "果", "苹", "红"};
  for (int tag = 1; tag <= 4; ++tag) {
    std::vector<std::string> labels;
    for (const auto& child : list->card(tag)->children())
      if (auto* label = dynamic_cast<engine::Label*>(child.get())) labels.push_back(label->string());
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1], characters[tag - 1]);
  }
  eng->events().takeNew();
  driver->tapNode(buttonOf(list->card(2), "game622_record_listbg.png"));
  // Not even a button sound is expected.
  EXPECT_TRUE(eng->events().takeNew().empty());
}

}  // namespace
}  // namespace study_test
