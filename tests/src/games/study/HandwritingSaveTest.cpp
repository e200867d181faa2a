/*
 * Checks how a handwritten character is saved: the canvas becomes a PNG file and a database row,
 * the success sound plays, an animation runs and the record list opens. Tests draw by handing a
 * touch to the screen, press the save button through the driver and then compare the files, the
 * rows, the events and the canvas. File and row belong together: when either can't be stored,
 * neither may remain, and the strokes stay for another try. Names and titles come from the clock,
 * so expected values are built from the same DateUtils calls.
 */
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/DateUtils.h"
#include "engine/input/Touch.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "games/study/GameSence301.h"
#include "games/study/GameSence301Record.h"
#include "games/study/GameSence301Write.h"
#include "games/study/RecordFileName.h"
#include "tests/src/games/study/StudyFixture.h"

namespace study_test {
namespace {

using engine::Vec2;

class HandwritingSaveTest : public StudyFixture {
 protected:
  GameSence301Write* open() { return show<GameSence301Write>(GameSence301Write::createScene(3)); }

  // Draws by calling the touch handler directly, in window units rather than the driver's
  // percentages. The default stroke is level, from x 640.5 to 600.5 at height 200.5, and the pixel
  // checks at x 610 rely on it.
  static void stroke(HandwritingSence* screen, Vec2 cur = {600.5f, 200.5f}, Vec2 prev = {640.5f, 200.5f}) {
    engine::Touch touch;
    touch.location = cur;
    touch.previousLocation = prev;
    screen->onTouchesMoved({&touch});
  }

  // Empty means that no pixel has any alpha, so even a faint trace of a stroke counts as content.
  static bool canvasEmpty(HandwritingSence* screen) {
    const engine::Image image = screen->canvas()->readPixels();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y).a != 0) return false;
    return true;
  }

  // Despite its name, getMillSecond is used here as a count of seconds, and that count is the
  // number after "image_" in a picture's name. 64 bits keep it whole after 2038.
  int64_t nowSeconds() const { return static_cast<int64_t>(DateUtils::getMillSecond()); }

  std::string expectedTitle() const {
    return "我的书写-> " + DateUtils::getTimeStringByMills(DateUtils::getMillSecond());
  }

  engine::Image savedImage(const std::string& name) const {
    std::ifstream in(writable() + name, std::ios::binary);
    return engine::Image::decode(std::string(std::istreambuf_iterator<char>(in), {}));
  }

  SqliteRows records() { return query("select * from t_font_game301 order by id"); }

 public:
  // Public because the fault functions further down are plain lambdas outside the class and need
  // the path, the tables and the queries.
  std::string databasePath() const { return writable() + "user_record.db3"; }
  using StudyFixture::createTables;
  using StudyFixture::query;
};

TEST_F(HandwritingSaveTest, SavingWritesTheCanvasAsAWindowSizedPictureAndEmptiesIt) {
  GameSence301Write* screen = open();
  stroke(screen);
  eng->events().takeNew();
  driver->tapNode(screen->saveButton());

  const std::vector<std::string> files = savedPictures();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].rfind("image_" + std::to_string(nowSeconds()) + "_", 0), 0u) << files[0];
  const engine::Image image = savedImage(files[0]);
  ASSERT_EQ(image.width(), 800);
  ASSERT_EQ(image.height(), 480);
  // Image rows count from the top and touch heights from the bottom, so the stroke at height 200
  // is found in row 479 - 200 = 279.
  EXPECT_GT(image.pixel(610, 479 - 200).a, 128);
  EXPECT_EQ(image.pixel(100, 100).a, 0);
  EXPECT_EQ(screen->savedPath(), writable() + files[0]);

  EXPECT_TRUE(canvasEmpty(screen));
  // With the canvas empty there is nothing left to save or clear, so both buttons are switched
  // off.
  EXPECT_FALSE(screen->saveButton()->isEnabled());
  EXPECT_FALSE(screen->clearButton()->isEnabled());
  EXPECT_EQ(eng->events().takeNew(),
            (std::vector<std::string>{"sound effect ef_btn.mp3", "sound effect ef_right.mp3"}));
}

TEST_F(HandwritingSaveTest, TheSavedPictureLiesOverTheStrokesThenJumpsShrinksAndSparkles) {
  GameSence301Write* screen = open();
  stroke(screen);
  driver->tapNode(screen->saveButton());
  engine::Sprite* picture = spriteShowing(screen, screen->savedPath());
  ASSERT_NE(picture, nullptr);
  // The anchor is the point of the picture that lies on the board's position. For the 800 by 480
  // picture it is 600 from the left and 192 from the bottom, which lets the box below start at (0,
  // 0).
  EXPECT_EQ(picture->anchorPoint(), (Vec2{0.75f, 0.4f}));
  EXPECT_EQ(picture->position(), screen->board()->position());
  // Its pixels sit on the window's: the picture covers the window exactly.
  const engine::Rect box = picture->boundingBox();
  EXPECT_FLOAT_EQ(box.origin.x, 0);
  EXPECT_FLOAT_EQ(box.origin.y, 0);
  // It shows the canvas's own pixels: exactly what the file holds, strokes included.
  const engine::Image shown = eng->renderer().readPixels(picture->texture());
  const engine::Image saved = savedImage(std::filesystem::path(screen->savedPath()).filename().string());
  ASSERT_EQ(shown.byteSize(), saved.byteSize());
  EXPECT_EQ(std::memcmp(shown.data(), saved.data(), saved.byteSize()), 0);
  EXPECT_GT(shown.pixel(610, 479 - 200).a, 128);

  // Follows the animation in steps: at 0.5 s the picture is above its start, at 1.4 s it is below
  // half its size, and at 1.55 s the sparkle has taken its place.
  driver->advance(0.5);
  EXPECT_GT(picture->position().y, screen->board()->position().y);
  driver->advance(0.9);
  EXPECT_LT(picture->scaleX(), 0.5f);
  EXPECT_EQ(running<GameSence301Write>(), screen);
  driver->advance(0.15);
  EXPECT_NE(spriteShowing(screen, "o1.png"), nullptr);
  EXPECT_EQ(spriteShowing(screen, screen->savedPath()), nullptr);
}

// Stored when the success sound plays, not when the animation ends: an app closed or killed in
// between keeps the row.
TEST_F(HandwritingSaveTest, TheRowIsStoredWithThePictureAndTheRecordListFollowsTheAnimation) {
  GameSence301Write* screen = open();
  stroke(screen);
  // Built before the tap, so that the title is made from the same second as the save.
  const std::string title = expectedTitle();
  driver->tapNode(screen->saveButton());
  ASSERT_TRUE(sawEvent("sound effect ef_right.mp3"));
  const std::string path = screen->savedPath();
  // No time passes between the tap and this query, so the row must have been written while the tap
  // was handled.
  const SqliteRows rows = records();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("font_index"), "3");
  EXPECT_EQ(rows[0].at("font_title"), title);
  EXPECT_EQ(rows[0].at("file_path"), path);
  driver->advance(1.55);
  EXPECT_TRUE(driver->waitScene("GameSence301Record", 1.5));
  EXPECT_EQ(GameSence301Record::fromId, 3);
  // The end of the animation opens the record list but must not write the row a second time.
  EXPECT_EQ(records().size(), 1u);
}

TEST_F(HandwritingSaveTest, ASaveNeverReplacesAPictureOfTheSameSecond) {
  // Every name the draw can give in this second is taken already.
  const int64_t seconds = nowSeconds();
  for (int n = 1; n <= 100; ++n) std::ofstream(writable() + recordFileName(seconds, n)) << "earlier " << n;
  GameSence301Write* screen = open();
  stroke(screen);
  driver->tapNode(screen->saveButton());
  // The draw covers 1 to 100, so with those names taken the save has to go on to 101. The loop
  // after this checks that the earlier files kept their content.
  EXPECT_EQ(screen->savedPath(), writable() + recordFileName(seconds, 101));
  for (int n = 1; n <= 100; ++n) {
    std::ifstream in(writable() + recordFileName(seconds, n));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier " + std::to_string(n));
  }
}

TEST_F(HandwritingSaveTest, TwoSavesDuringOneAnimationStoreARowForEachOwnPicture) {
  GameSence301Write* screen = open();
  stroke(screen);
  driver->tapNode(screen->saveButton());
  // Half a second is well inside the animation of about 1.55 s. Drawing is possible again by then,
  // so a second save can start before the first has led to the record list.
  driver->advance(0.5);
  ASSERT_TRUE(screen->isDrawingEnabled());
  stroke(screen, {500.5f, 100.5f}, {520.5f, 120.5f});
  driver->tapNode(screen->saveButton());
  ASSERT_EQ(savedPictures().size(), 2u);
  EXPECT_TRUE(driver->waitScene("GameSence301Record", 4));
  const SqliteRows rows = records();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0].at("file_path"), rows[1].at("file_path"));
  for (const SqliteRow& row : rows) EXPECT_TRUE(std::filesystem::exists(row.at("file_path")));
  // Gives whatever is left of the second animation time to finish; it may add no third row.
  driver->advance(2);
  EXPECT_EQ(records().size(), 2u);
}

TEST_F(HandwritingSaveTest, LeavingDuringTheAnimationStillStoresTheRow) {
  GameSence301Write* screen = open();
  stroke(screen);
  driver->tapNode(screen->saveButton());
  // Leaves long before the animation ends, so the row can't depend on its last step.
  driver->advance(0.3);
  driver->keyBack();
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].at("file_path"), screen->savedPath());
  EXPECT_TRUE(driver->waitScene("GameSence301", 2));
  EXPECT_EQ(GameSence301::id, 3);
  EXPECT_FALSE(GameSence301::isAutoPlay);
}

TEST_F(HandwritingSaveTest, ACanvasThatCannotBeWrittenKeepsItsStrokes) {
  const int64_t seconds = nowSeconds();
  // With 1 to 100 taken, the save is forced to the one name that the folder below blocks.
  for (int n = 1; n <= 100; ++n) std::ofstream(writable() + recordFileName(seconds, n)) << "x";
  // A folder where the picture should go makes the write fail.
  std::filesystem::create_directories(writable() + recordFileName(seconds, 101) + "/in-the-way");
  GameSence301Write* screen = open();
  stroke(screen);
  eng->events().takeNew();
  driver->tapNode(screen->saveButton());
  // The folder itself exists under this name, so the check asks for a regular file and not for
  // mere existence.
  EXPECT_FALSE(std::filesystem::is_regular_file(writable() + recordFileName(seconds, 101)));
  EXPECT_FALSE(canvasEmpty(screen));
  EXPECT_TRUE(screen->saveButton()->isEnabled());
  EXPECT_FALSE(sawEvent("sound effect ef_right.mp3"));
  // Three seconds are longer than the animation and the change of scene after a good save, so a
  // late row or a jump to the record list would show up here.
  driver->advance(3);
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(running<GameSence301Write>(), screen);
}

// Runs the same helpers on a clock that starts at 2200000000, above 2147483647, the largest signed
// 32-bit value. A count cut to 32 bits would give another name and another year.
class HandwritingSaveAfter2038 : public HandwritingSaveTest {
 protected:
  // 2039-09-18, past the last second that 32 bits hold.
  double epoch() const override { return 2200000000; }
};

TEST_F(HandwritingSaveAfter2038, TheNameAndTheTitleKeepCountingPast32BitSeconds) {
  GameSence301Write* screen = open();
  stroke(screen);
  driver->tapNode(screen->saveButton());
  ASSERT_EQ(savedPictures().size(), 1u);
  EXPECT_EQ(savedPictures()[0].rfind("image_2200000000_", 0), 0u) << savedPictures()[0];
  ASSERT_EQ(records().size(), 1u);
  // The month is written without a leading zero, and the text stops before the day.
  EXPECT_EQ(records()[0].at("font_title").rfind("我的书写-> 2039-9-", 0), 0u) << records()[0].at("font_title");
}

// One way for the record store to fail, with its repair. Both functions get the running test, so
// they work on that test's own database.
struct StoreFault {
  const char* name;
  // Breaks the record store before the save; `mend` makes it whole again.
  std::function<void(HandwritingSaveTest&)> breakIt, mend;
};

class HandwritingSaveStoreFault : public HandwritingSaveTest, public ::testing::WithParamInterface<StoreFault> {};

// The picture is written to a file of its own, so a refused row must also remove that file, or it
// would stay behind with no record. The fault is in place before the screen opens, and the button
// sound alone shows that success was not announced.
TEST_P(HandwritingSaveStoreFault, ARowThatCannotBeStoredTakesItsPictureAwayAndKeepsTheStrokes) {
  GetParam().breakIt(*this);
  GameSence301Write* screen = open();
  stroke(screen);
  eng->events().takeNew();
  driver->tapNode(screen->saveButton());
  EXPECT_TRUE(savedPictures().empty());
  EXPECT_FALSE(canvasEmpty(screen));
  EXPECT_TRUE(screen->saveButton()->isEnabled());
  EXPECT_TRUE(screen->clearButton()->isEnabled());
  EXPECT_EQ(eng->events().takeNew(), (std::vector<std::string>{"sound effect ef_btn.mp3"}));
  driver->advance(3);
  EXPECT_EQ(running<GameSence301Write>(), screen);

  // Once the store works again the same strokes are saved.
  GetParam().mend(*this);
  // The strokes were kept, so this second press needs no new drawing and must store one picture
  // and one row that points to it.
  driver->tapNode(screen->saveButton());
  EXPECT_TRUE(sawEvent("sound effect ef_right.mp3"));
  EXPECT_EQ(savedPictures().size(), 1u);
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].at("file_path"), screen->savedPath());
}

INSTANTIATE_TEST_SUITE_P(Faults, HandwritingSaveStoreFault,
                         ::testing::Values(StoreFault{"DatabaseDoesNotOpen",
                                                      [](HandwritingSaveTest& t) {
                                                        // A folder under the database's name can't be opened
                                                        // as a database file, which makes the opening itself
                                                        // fail.
                                                        std::filesystem::remove(t.databasePath());
                                                        std::filesystem::create_directory(t.databasePath());
                                                      },
                                                      [](HandwritingSaveTest& t) {
                                                        // The folder is still empty, so a plain remove is
                                                        // enough. The database file went with the break, so
                                                        // its tables have to be made again.
                                                        std::filesystem::remove(t.databasePath());
                                                        t.createTables();
                                                      }},
                                           // As a full disk would: the database opens but refuses the row.
                                           StoreFault{
                                               "InsertFails",
                                               [](HandwritingSaveTest& t) {
                                                 // The trigger aborts an insert into this table while
                                                 // reading still works, so the failure comes at the
                                                 // row and not at the opening. Dropping the trigger
                                                 // is the whole repair.
                                                 t.query(
                                                     "create trigger refuse before insert on t_font_game301 begin "
                                                     "select raise(abort, 'disk full'); end");
                                               },
                                               [](HandwritingSaveTest& t) { t.query("drop trigger refuse"); }}),
                         [](const ::testing::TestParamInfo<StoreFault>& info) { return std::string(info.param.name); });

TEST_F(HandwritingSaveTest, TheBackSpriteAndTheBackKeyReturnToTheStudyPage) {
  for (bool useKey : {false, true}) {
    ASSERT_NE(open(), nullptr);
    // Forgets the events of the round before, so that the button sound has to come from this way
    // back.
    eng->events().takeNew();
    if (useKey) {
      driver->keyBack();
    } else {
      driver->tap({93, 90});
    }
    EXPECT_TRUE(driver->waitScene("GameSence301", 2)) << useKey;
    EXPECT_EQ(GameSence301::id, 3);
    EXPECT_TRUE(sawEvent("sound effect ef_btn.mp3"));
  }
}

}  // namespace
}  // namespace study_test
