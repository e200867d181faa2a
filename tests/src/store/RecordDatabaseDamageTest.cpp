/*
 * Spoils, or leaves alone, the user_record.db3 file on disk and checks what the next open through
 * SqliteManager does with it. For a damaged file the old bytes must end up under a ".broken-1"
 * name while a new database takes one insert. A sound database and a folder in the file's place
 * must both stay where they are. The temporary folder from StoreFixture is new for each test, so
 * no moved file from another test can be found there.
 */
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "StoreFixture.h"
#include "store/SqliteManager.h"

namespace {

namespace fs = std::filesystem;

// Binary mode, because the copies are compared byte for byte. A file that can't be opened gives an
// empty string.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class RecordDatabaseDamage : public StoreFixture {
 public:
  // The name is appended directly, so writable() has to end with a separator. This and
  // fillDatabase are public because the damage lambdas and tests work from outside this class.
  std::string database() const { return writable() + "user_record.db3"; }

  // A real records database of several pages, the newest row last.
  void fillDatabase(int rows) {
    SqliteManager db;
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(db.openOrCreateSqliteDatebase());
    db.createTable_font_game301();
    db.closeDataBase();
    for (int i = 0; i < rows; ++i) {
      // Each row gets its own open and close. With 300-byte titles, 60 rows hold 18,000 bytes of
      // title text alone, so halving the file cuts off stored data.
      ASSERT_TRUE(db.openOrCreateSqliteDatebase());
      ASSERT_TRUE(db.insertTable_font_game301(i, std::string(300, 't'), "/data/image_" + std::to_string(i) + ".png"));
      db.closeDataBase();
    }
  }

 protected:
  SqliteRows rows() {
    SqliteManager db;
    // A failed open looks the same as an empty table, so compare the result with a count above
    // zero.
    if (!db.openOrCreateSqliteDatebase()) return {};
    SqliteRows r = db.searchData("select * from t_font_game301");
    db.closeDataBase();
    return r;
  }
};

struct Damage {
  const char* name;
  // Takes the fixture for the cases that need a real database first; the others write straight to
  // path.
  std::function<void(RecordDatabaseDamage&, const std::string& path)> make;
};

class DamagedRecords : public RecordDatabaseDamage, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecords, AreMovedAsideUnchangedAndAFreshDatabaseTakesTheNextSave) {
  GetParam().make(*this, database());
  // Read before the open, since opening is what moves the file away.
  const std::string damaged = bytesOf(database());
  SqliteManager db;
  ASSERT_TRUE(db.openOrCreateSqliteDatebase());
  // This create statement has no "if not exists", so success shows that the new file holds no
  // table from the old one.
  EXPECT_TRUE(db.createTable_font_game301());
  EXPECT_TRUE(db.insertTable_font_game301(3, "title", "/data/image_1_1.png"));
  db.closeDataBase();
  // One row even after TruncatedHalfway, which starts from 60: nothing is carried over.
  EXPECT_EQ(rows().size(), 1u);
  EXPECT_EQ(bytesOf(database() + ".broken-1"), damaged);
  EXPECT_TRUE(eng->events().contains("records moved aside user_record.db3.broken-1"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedRecords,
                         ::testing::Values(Damage{"RandomBytes",
                                                  [](RecordDatabaseDamage&, const std::string& path) {
                                                    // The fixed seed gives the same 8192 bytes on every
                                                    // run.
                                                    std::mt19937 rng(7);
                                                    std::string bytes(8192, '\0');
                                                    for (char& c : bytes) c = static_cast<char>(rng());
                                                    // The temporary stream closes at the end of the
                                                    // statement, so the bytes are on disk before the
                                                    // test reads them back.
                                                    std::ofstream(path, std::ios::binary) << bytes;
                                                  }},
                                           Damage{"ShortText",
                                                  [](RecordDatabaseDamage&, const std::string& path) {
                                                    std::ofstream(path, std::ios::binary) << "not a db";
                                                  }},
                                           Damage{"HeaderOnly",
                                                  [](RecordDatabaseDamage& t, const std::string& path) {
                                                    t.fillDatabase(1);
                                                    // 100 bytes is exactly SQLite's file header; the
                                                    // rest of the first page is lost.
                                                    fs::resize_file(path, 100);
                                                  }},
                                           Damage{"TruncatedHalfway",
                                                  [](RecordDatabaseDamage& t, const std::string& path) {
                                                    t.fillDatabase(60);
                                                    fs::resize_file(path, fs::file_size(path) / 2);
                                                  }},
                                           Damage{"GarbageAfterTheHeader",
                                                  [](RecordDatabaseDamage&, const std::string& path) {
                                                    // The explicit length 16 keeps the NUL after the 15
                                                    // visible characters, which the plain constructor
                                                    // would drop. With the filler the file is 4096 bytes
                                                    // long.
                                                    std::ofstream(path, std::ios::binary)
                                                        << std::string("SQLite format 3\0", 16)
                                                        << std::string(4080, '\x5a');
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordDatabaseDamage, AWholeDatabaseIsNeverMovedAside) {
  // That is 61 opens, plus one in rows(), and none of them may move the file or log an event.
  fillDatabase(60);
  EXPECT_EQ(rows().size(), 60u);
  EXPECT_FALSE(fs::exists(database() + ".broken-1"));
  EXPECT_TRUE(eng->events().all().empty());
}

// A folder in the file's place is not damage that a fresh file would cure: nothing is moved.
TEST_F(RecordDatabaseDamage, ADatabaseThatCannotBeOpenedIsLeftWhereItIs) {
  fs::create_directory(database());
  SqliteManager db;
  EXPECT_FALSE(db.openOrCreateSqliteDatebase());
  EXPECT_NE(db.getResultCode(), SQLITE_OK);
  EXPECT_TRUE(fs::is_directory(database()));
  EXPECT_FALSE(fs::exists(database() + ".broken-1"));
}

}  // namespace
