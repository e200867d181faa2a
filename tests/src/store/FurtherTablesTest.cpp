/*
 * Checks the tables of the SQLite store beyond the basic ones, and the separate resources
 * database. Most steps go through once(), which opens a manager, runs one operation and closes it
 * again, so what a later step reads must have come from the database and not from a manager's
 * memory. Contents are compared as rows of column names and text values, which pins down the
 * columns as well as the data. The last two tests keep one ResourcesDbSqliteManager open across
 * their calls instead.
 */
#include <sqlite3.h>

#include <filesystem>

#include "StoreFixture.h"
#include "store/ResourcesDbSqliteManager.h"
#include "store/SqliteManager.h"

namespace {

class FurtherTables : public StoreFixture {
 protected:
  // The result is taken before the database is closed and handed on by value, so it stays usable
  // afterwards. A failed open is recorded with EXPECT and the operation still runs, because ASSERT
  // cannot be used in a function that returns a value.
  template <class F>
  auto once(F operation) {
    SqliteManager db;
    EXPECT_TRUE(db.openOrCreateSqliteDatebase());
    auto value = operation(db);
    db.closeDataBase();
    return value;
  }
  SqliteRows rows(const std::string& query) {
    return once([&](SqliteManager& db) { return db.searchData(query); });
  }
};

// One game's table as pointers to the member functions that create, fill and prune it, so one test
// body serves all the games. The insert takes item number, font index, title and path in that
// order; the two integers can be swapped without the compiler noticing.
struct ItemTableCase {
  int game;
  bool (SqliteManager::*create)();
  bool (SqliteManager::*insert)(int, int, const std::string&, const std::string&);
  bool (SqliteManager::*remove)(int);
};

class ItemTables : public FurtherTables, public ::testing::WithParamInterface<ItemTableCase> {};

TEST_P(ItemTables, InsertAndDeleteReachTheirOwnTable) {
  const ItemTableCase& c = GetParam();
  // Built from the game number and not from the pointers, so a pointer that belongs to another
  // game makes the comparison at the end fail.
  const std::string table = "t_font_game" + std::to_string(c.game);
  EXPECT_TRUE(once([&](SqliteManager& db) { return (db.*c.create)(); }));
  // An apostrophe ends a text literal in SQL, so getting o'k and /x'.png back unchanged shows that
  // the values were stored as data.
  EXPECT_TRUE(once([&](SqliteManager& db) { return (db.*c.insert)(3, 2, "o'k", "/x'.png"); }));
  EXPECT_TRUE(once([&](SqliteManager& db) { return (db.*c.insert)(4, 0, "b", "c"); }));
  // The argument is the row id. The first row has font_index 2 but id 1 and stays; the second has
  // id 2 and goes.
  EXPECT_TRUE(once([&](SqliteManager& db) { return (db.*c.remove)(2); }));
  EXPECT_EQ(
      rows("select * from " + table),
      (SqliteRows{
          {{"id", "1"}, {"item_no", "3"}, {"font_index", "2"}, {"font_title", "o'k"}, {"file_path", "/x'.png"}}}));
}

// The last argument names the cases after their game, such as game617, in place of a running
// index.
INSTANTIATE_TEST_SUITE_P(
    Games, ItemTables,
    ::testing::Values(ItemTableCase{617, &SqliteManager::createTable_font_game617,
                                    &SqliteManager::insertTable_font_game617, &SqliteManager::deleteTable_font_game617},
                      ItemTableCase{618, &SqliteManager::createTable_font_game618,
                                    &SqliteManager::insertTable_font_game618, &SqliteManager::deleteTable_font_game618},
                      ItemTableCase{619, &SqliteManager::createTable_font_game619,
                                    &SqliteManager::insertTable_font_game619, &SqliteManager::deleteTable_font_game619},
                      ItemTableCase{620, &SqliteManager::createTable_font_game620,
                                    &SqliteManager::insertTable_font_game620, &SqliteManager::deleteTable_font_game620},
                      ItemTableCase{621, &SqliteManager::createTable_font_game621,
                                    &SqliteManager::insertTable_font_game621, &SqliteManager::deleteTable_font_game621},
                      ItemTableCase{622, &SqliteManager::createTable_font_game622,
                                    &SqliteManager::insertTable_font_game622, &SqliteManager::deleteTable_font_game622},
                      ItemTableCase{623, &SqliteManager::createTable_font_game623,
                                    &SqliteManager::insertTable_font_game623,
                                    &SqliteManager::deleteTable_font_game623}),
    [](const auto& info) { return "game" + std::to_string(info.param.game); });

TEST_F(FurtherTables, RecordsAndFontsInsertTheirColumns) {
  // The results of the create calls are not checked here, as a missing table would make the
  // inserts below fail.
  once([](SqliteManager& db) { return db.createTable_record(); });
  once([](SqliteManager& db) { return db.createTable_font(); });
  once([](SqliteManager& db) { return db.createTable_font_game501(); });
  EXPECT_TRUE(once([](SqliteManager& db) { return db.insertRecord("r'1"); }));
  // The first number is the record the font belongs to and the second its index, as the row
  // expected below shows.
  EXPECT_TRUE(once([](SqliteManager& db) { return db.insertFont(1, 5, "/f'"); }));
  EXPECT_TRUE(once([](SqliteManager& db) { return db.insertTable_font_game501(6, "t'", "/g'"); }));
  EXPECT_EQ(rows("select * from t_record"), (SqliteRows{{{"id", "1"}, {"record_name", "r'1"}}}));
  EXPECT_EQ(rows("select * from t_font"),
            (SqliteRows{{{"id", "1"}, {"record_id", "1"}, {"font_index", "5"}, {"file_path", "/f'"}}}));
  EXPECT_EQ(rows("select * from t_font_game501"),
            (SqliteRows{{{"id", "1"}, {"font_index", "6"}, {"font_title", "t'"}, {"file_path", "/g'"}}}));
}

TEST_F(FurtherTables, DeletingABookRecordTakesItsFontsWithIt) {
  once([](SqliteManager& db) { return db.createTable_record_game560(); });
  once([](SqliteManager& db) { return db.createTable_font_game560(); });
  once([](SqliteManager& db) { return db.insertRecord_game560("book'1", 1, 2, 3); });
  once([](SqliteManager& db) { return db.insertRecord_game560("book2", 4, 5, 6); });
  EXPECT_EQ(once([](SqliteManager& db) { return db.getRecordLastId_game560(); }), 2);
  // Fonts of record 1 are stored before and after the one of record 2, so deleting by record has
  // to pick /a and /c and leave /b between them.
  once([](SqliteManager& db) { return db.insertFont_game560(1, 0, "/a"); });
  once([](SqliteManager& db) { return db.insertFont_game560(2, 0, "/b"); });
  once([](SqliteManager& db) { return db.insertFont_game560(1, 1, "/c"); });

  EXPECT_TRUE(once([](SqliteManager& db) { return db.delete_Record_game560(1); }));
  EXPECT_EQ(rows("select id, record_name from t_record_game560"),
            (SqliteRows{{{"id", "2"}, {"record_name", "book2"}}}));
  EXPECT_EQ(rows("select file_path from t_font_game560"), (SqliteRows{{{"file_path", "/b"}}}));
}

TEST_F(FurtherTables, DeletingABookRecordFailsWithoutTheFontTable) {
  once([](SqliteManager& db) { return db.createTable_record_game560(); });
  once([](SqliteManager& db) { return db.insertRecord_game560("kept", 1, 1, 1); });
  // With no font table the fonts cannot be deleted, and the call then has to leave the record too:
  // a book is removed together with its fonts or not at all.
  EXPECT_FALSE(once([](SqliteManager& db) { return db.delete_Record_game560(1); }));
  EXPECT_EQ(rows("select id from t_record_game560").size(), 1u);
}

TEST_F(FurtherTables, LikedFontSearchGivesTheIdZeroOrMinusOne) {
  // Three results are told apart: -1 when the query fails, here because the table does not exist
  // yet, 0 when no row matches, and otherwise the row id. Ids start at 1, so 0 cannot be mistaken
  // for a row.
  EXPECT_EQ(once([](SqliteManager& db) { return db.getLikefontIdBySearch_game560(1, 2, 3, 4); }), -1);
  once([](SqliteManager& db) { return db.createTable_likefont_game560(); });
  EXPECT_EQ(once([](SqliteManager& db) { return db.getLikefontIdBySearch_game560(1, 2, 3, 4); }), 0);
  once([](SqliteManager& db) { return db.insertLikefont_game560(9, 9, 9, 9); });
  once([](SqliteManager& db) { return db.insertLikefont_game560(1, 2, 3, 4); });
  // Differs from the row before in the first value alone, so the search has to compare that value
  // too, and -1 has to work as an ordinary value. The two rows are found as ids 2 and 3.
  once([](SqliteManager& db) { return db.insertLikefont_game560(-1, 2, 3, 4); });
  EXPECT_EQ(once([](SqliteManager& db) { return db.getLikefontIdBySearch_game560(1, 2, 3, 4); }), 2);
  EXPECT_EQ(once([](SqliteManager& db) { return db.getLikefontIdBySearch_game560(-1, 2, 3, 4); }), 3);
  EXPECT_TRUE(once([](SqliteManager& db) { return db.delete_Likefont_game560(2); }));
  EXPECT_EQ(once([](SqliteManager& db) { return db.getLikefontIdBySearch_game560(1, 2, 3, 4); }), 0);
}

TEST_F(FurtherTables, SearchAndWrittenFontsOfTheDictionaryGame) {
  once([](SqliteManager& db) { return db.createTable_searchfont_game626(); });
  once([](SqliteManager& db) { return db.createTable_writefont_game626(); });
  once([](SqliteManager& db) { return db.insertTable_searchfont_game626("永'"); });
  EXPECT_EQ(once([](SqliteManager& db) { return db.getSearchfontLastId(); }), 1);
  once([](SqliteManager& db) { return db.insertTable_writefont_game626(1, "永'", "t", "/w.png"); });
  EXPECT_EQ(rows("select * from t_writefont_game626"), (SqliteRows{{{"id", "1"},
                                                                    {"searchfont_id", "1"},
                                                                    {"searchfont_font", "永'"},
                                                                    {"font_title", "t"},
                                                                    {"file_path", "/w.png"}}}));
  EXPECT_TRUE(once([](SqliteManager& db) { return db.deleteTable_writefont_game626(1); }));
  EXPECT_TRUE(once([](SqliteManager& db) { return db.deleteTable_searchfont_game626(1); }));
  EXPECT_TRUE(rows("select * from t_searchfont_game626").empty());
  // The table is empty by now and the last id is still 1: it is the last id handed out, not the
  // highest one present.
  EXPECT_EQ(once([](SqliteManager& db) { return db.getSearchfontLastId(); }), 1);
}

TEST_F(FurtherTables, ResourcesStoreReadsItsOwnFileInTheWritableDirectory) {
  ResourcesDbSqliteManager res;
  ASSERT_TRUE(res.openSqliteDatebase("resources.db3"));
  // searchData() also runs statements that return no rows, which is how the test fills the file.
  res.searchData("create table t(a integer, b text)");
  // The NULL comes back as empty text, so a caller cannot tell it from a stored empty string.
  res.searchData("insert into t values(1, NULL)");
  res.searchData("insert into t values(2, 'two')");
  EXPECT_EQ(res.searchData("select * from t order by a"),
            (SqliteRows{{{"a", "1"}, {"b", ""}}, {{"a", "2"}, {"b", "two"}}}));
  EXPECT_EQ(res.searchCount("select count(*) from t"), 2);
  // A query without a row counts as 0, while one that fails, as on the missing table below, gives
  // -1.
  EXPECT_EQ(res.searchCount("select a from t where a > 5"), 0);
  EXPECT_EQ(res.searchCount("select count(*) from missing"), -1);
  EXPECT_EQ(res.closeDataBase(), SQLITE_OK);
  EXPECT_TRUE(std::filesystem::exists(writable() + "resources.db3"));
}

TEST_F(FurtherTables, ResourcesStoreRefusesNamesOutsideTheWritableDirectory) {
  ResourcesDbSqliteManager res;
  EXPECT_FALSE(res.openSqliteDatebase("../outside.db3"));
  EXPECT_FALSE(res.openSqliteDatebase(""));
  // The refusal is reported through the result code as well as the return value.
  EXPECT_EQ(res.getResultCode(), SQLITE_CANTOPEN);
  EXPECT_FALSE(std::filesystem::exists(dir + "/outside.db3"));
  // With no database open, a search gives no rows and closing still reports success, so callers
  // can do both after a failed open.
  EXPECT_TRUE(res.searchData("select 1").empty());
  EXPECT_EQ(res.closeDataBase(), SQLITE_OK);
}

}  // namespace
