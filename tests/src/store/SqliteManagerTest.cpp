/*
 * Pins what SqliteManager writes, returns and reports, using a real database file in a temporary
 * folder. Most steps go through once(), which opens, runs one operation and closes, so what is
 * read back has been through the file and not through a connection left open. Tests about result
 * codes, repeated creation or a closed database hold their own SqliteManager instead. Contents are
 * checked with plain SQL through rows(), and table definitions through SQLite's own sqlite_master
 * table.
 */
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "StoreFixture.h"
#include "store/SqliteManager.h"

namespace {

class SqliteManagerTest : public StoreFixture {
 protected:
  // The callers' pattern: open, exactly one operation, close.
  template <class F>
  auto once(F operation) {
    SqliteManager db;
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which a helper that returns
    // one can't do. The operation therefore runs even after a failed open.
    EXPECT_TRUE(db.openOrCreateSqliteDatebase());
    // The result is held by value before the close, so the operation has to return something and
    // can't be void.
    auto value = operation(db);
    EXPECT_EQ(db.closeDataBase(), SQLITE_OK);
    return value;
  }
  // Runs any SQL text, not only selects; the last test deletes a row with it. A failing query
  // shows up only as missing rows.
  SqliteRows rows(const std::string& query) {
    return once([&](SqliteManager& db) { return db.searchData(query); });
  }
  // Gives an empty string when the table doesn't exist. The name goes into the SQL unescaped, so
  // pass plain table names only.
  std::string storedSchema(const std::string& table) {
    SqliteRows r = rows("select sql from sqlite_master where type='table' and name='" + table + "'");
    return r.size() == 1 ? r[0]["sql"] : std::string();
  }
};

TEST_F(SqliteManagerTest, FirstOpenCreatesTheDatabaseInTheWritableDirectory) {
  const std::string path = writable() + "user_record.db3";
  // The engine is already running here, so this also shows that starting it doesn't create the
  // file.
  ASSERT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(once([](SqliteManager& db) { return db.createTable_font_game301(); }));
  EXPECT_TRUE(std::filesystem::exists(path));
  // Searching backwards from position 0 can match only at 0, which makes this a "starts with"
  // test. The capitals are SQLite's, as the statement itself is in lower case.
  EXPECT_EQ(storedSchema("t_font_game301").rfind("CREATE TABLE t_font_game301(", 0), 0u);
}

TEST_F(SqliteManagerTest, OperationsNeedTheDatabaseOpen) {
  SqliteManager db;
  // This table's statement is guarded by "if not exists", so a false here can only come from the
  // database being closed.
  EXPECT_FALSE(db.createTable_font_game622());
  EXPECT_FALSE(db.insertTable_font_game301(1, "t", "p"));
  EXPECT_NE(db.getResultCode(), SQLITE_OK);
  EXPECT_TRUE(db.searchData("select 1").empty());
  // The same -1 comes back when the database is open but t_record doesn't exist.
  EXPECT_EQ(db.getRecordLastId(), -1);
  // Closing a manager that was never opened counts as success.
  EXPECT_EQ(db.closeDataBase(), SQLITE_OK);
}

// One table, the method that creates it and the SQL it has to run. The table name also names the
// test and marks where the comparable part of the statement begins.
struct CreationCase {
  const char* table;
  // A pointer to a member, called as (db.*c.create)() on a manager that is already open.
  bool (SqliteManager::*create)();
  const char* statement;
};

class TableCreation : public SqliteManagerTest, public ::testing::WithParamInterface<CreationCase> {};

// SQLite keeps the statement's text from the table name on, after "CREATE TABLE".
TEST_P(TableCreation, UsesTheExactStatementAndOnlyGuardedOnesSucceedAgain) {
  const CreationCase& c = GetParam();
  const std::string statement = c.statement;
  const std::string guard = "if not exists ";
  const bool guarded = statement.find(guard) != std::string::npos;
  // Everything from the first mention of the table name, which drops the guard. For
  // t_font_game622, "create table if not exists t_font_game622(id ..." becomes "t_font_game622(id
  // ...".
  const std::string tail = statement.substr(statement.find(c.table));

  EXPECT_TRUE(once([&](SqliteManager& db) { return (db.*c.create)(); }));
  // An exact comparison: spacing, column order and spelling all count.
  EXPECT_EQ(storedSchema(c.table), "CREATE TABLE " + tail);

  SqliteManager db;
  // A new connection, so the existing table is found in the file.
  ASSERT_TRUE(db.openOrCreateSqliteDatebase());
  // The second creation succeeds only with the guard; without it SQLite reports SQLITE_ERROR
  // because the table is already there.
  EXPECT_EQ((db.*c.create)(), guarded);
  EXPECT_EQ(db.getResultCode(), guarded ? SQLITE_OK : SQLITE_ERROR);
  db.closeDataBase();
}

// Five statements carry the guard: game622, game617, game623 and the two of game626. The other
// eight fail when run twice, so their callers have to expect false on a later run. Column names
// such as book_calalog_index are compared as they stand, so correcting the spelling on one side
// breaks the match.
INSTANTIATE_TEST_SUITE_P(
    AllTables, TableCreation,
    ::testing::Values(
        CreationCase{"t_font_game301", &SqliteManager::createTable_font_game301,
                     "create table t_font_game301(id integer primary key autoincrement,font_index integer,"
                     "font_title text,file_path text)"},
        CreationCase{"t_font_game404", &SqliteManager::createTable_font_game404,
                     "create table t_font_game404(id integer primary key autoincrement,font_type integer,"
                     "font_index integer,font_title text,file_path text)"},
        CreationCase{"t_font_game622", &SqliteManager::createTable_font_game622,
                     "create table if not exists t_font_game622(id integer primary key autoincrement,item_no "
                     "integer,font_index integer,font_title text,file_path text)"},
        CreationCase{"t_record", &SqliteManager::createTable_record,
                     "create table t_record(id integer primary key autoincrement,record_name text)"},
        CreationCase{"t_font", &SqliteManager::createTable_font,
                     "create table t_font(id integer primary key autoincrement,record_id integer,font_index "
                     "integer,file_path text)"},
        CreationCase{"t_font_game501", &SqliteManager::createTable_font_game501,
                     "create table t_font_game501(id integer primary key autoincrement,font_index integer,"
                     "font_title text,file_path text)"},
        CreationCase{"t_record_game560", &SqliteManager::createTable_record_game560,
                     "create table t_record_game560(id integer primary key autoincrement,record_name text,"
                     "book_no integer,book_type integer,book_calalog_index integer)"},
        CreationCase{"t_font_game560", &SqliteManager::createTable_font_game560,
                     "create table t_font_game560(id integer primary key autoincrement,record_id integer,"
                     "font_index integer,file_path text)"},
        CreationCase{"t_likefont_game560", &SqliteManager::createTable_likefont_game560,
                     "create table t_likefont_game560(id integer primary key autoincrement,book_no integer,"
                     "book_type integer,book_calalog_index integer,font_index integer)"},
        CreationCase{"t_font_game617", &SqliteManager::createTable_font_game617,
                     "create table if not exists t_font_game617(id integer primary key autoincrement,item_no "
                     "integer,font_index integer,font_title text,file_path text)"},
        CreationCase{"t_font_game623", &SqliteManager::createTable_font_game623,
                     "create table if not exists t_font_game623(id integer primary key autoincrement,item_no "
                     "integer,font_index integer,font_title text,file_path text)"},
        CreationCase{"t_searchfont_game626", &SqliteManager::createTable_searchfont_game626,
                     "create table if not exists t_searchfont_game626(id integer primary key autoincrement,"
                     "font varchar(10))"},
        CreationCase{"t_writefont_game626", &SqliteManager::createTable_writefont_game626,
                     "create table if not exists t_writefont_game626(id integer primary key autoincrement,"
                     "searchfont_id integer,searchfont_font varchar(10),font_title text,file_path text)"}),
    [](const auto& info) { return std::string(info.param.table); });

TEST_F(SqliteManagerTest, ThreeInsertsReadBackNewestFirst) {
  once([](SqliteManager& db) { return db.createTable_font_game301(); });
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(once([&](SqliteManager& db) {
      // Ids start at 1 in a new table, so i is also the row's id, and the font index is always 10
      // more.
      return db.insertTable_font_game301(10 + i, "title " + std::to_string(i), "/p/" + std::to_string(i) + ".png");
    }));
  }
  SqliteRows r = rows("select * from t_font_game301 order by id desc");
  ASSERT_EQ(r.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // Newest first: k = 0 gives n = 3, so the first row must have id 3, font_index 13 and "title
    // 3".
    const int n = 3 - k;
    // Whole rows are compared, so an extra or missing column fails too. Integers come back as
    // text.
    EXPECT_EQ(r[k], (SqliteRow{{"id", std::to_string(n)},
                               {"font_index", std::to_string(10 + n)},
                               {"font_title", "title " + std::to_string(n)},
                               {"file_path", "/p/" + std::to_string(n) + ".png"}}));
  }
}

TEST_F(SqliteManagerTest, InsertsFillTheColumnsInTableOrder) {
  once([](SqliteManager& db) { return db.createTable_font_game404(); });
  once([](SqliteManager& db) { return db.createTable_font_game622(); });
  // The two integers differ on purpose: if font_type and font_index were swapped, they would read
  // back as 7 and 2.
  once([](SqliteManager& db) { return db.insertTable_font_game404(2, 7, "t404", "f404"); });
  once([](SqliteManager& db) { return db.insertTable_font_game622(4, 1, "t622", "f622"); });
  EXPECT_EQ(
      rows("select * from t_font_game404"),
      (SqliteRows{
          {{"id", "1"}, {"font_type", "2"}, {"font_index", "7"}, {"font_title", "t404"}, {"file_path", "f404"}}}));
  EXPECT_EQ(rows("select * from t_font_game622"),
            (SqliteRows{
                {{"id", "1"}, {"item_no", "4"}, {"font_index", "1"}, {"font_title", "t622"}, {"file_path", "f622"}}}));
}

TEST_F(SqliteManagerTest, AnyTextIsStoredUnchanged) {
  // Each text is awkward for SQL built by joining strings: quotes, a statement that ends early,
  // multi-byte characters, an empty text, and the backslash, percent and question mark used by
  // escapes, formats and placeholders.
  const std::vector<std::string> texts = {"it's",
                                          "''",
                                          "\"quoted\"",
                                          "a'); drop table t_font_game301; --",
                                          "一 2024-05-01 10:20:30",
                                          "",
                                          "back\\slash %d ?"};
  once([](SqliteManager& db) { return db.createTable_font_game301(); });
  for (const std::string& t : texts) {
    // The path has an apostrophe of its own, so the second text column is tested even when t is
    // harmless or empty.
    EXPECT_TRUE(once([&](SqliteManager& db) { return db.insertTable_font_game301(1, t, "/data/o'neil/" + t); }));
  }
  // Ordered by id, which is the order of insertion, so r[i] belongs to texts[i].
  SqliteRows r = rows("select * from t_font_game301 order by id");
  ASSERT_EQ(r.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(r[i]["font_title"], texts[i]);
    EXPECT_EQ(r[i]["file_path"], "/data/o'neil/" + texts[i]);
  }
}

TEST_F(SqliteManagerTest, DeletingAMissingIdSucceedsAndChangesNothing) {
  once([](SqliteManager& db) { return db.createTable_font_game301(); });
  once([](SqliteManager& db) { return db.insertTable_font_game301(1, "a", "b"); });
  // The only row has id 1. A delete that matches no row is not an error in SQLite, so true doesn't
  // mean that something was removed.
  EXPECT_TRUE(once([](SqliteManager& db) { return db.deleteTable_font_game301(42); }));
  EXPECT_EQ(rows("select * from t_font_game301").size(), 1u);
  EXPECT_TRUE(once([](SqliteManager& db) { return db.deleteTable_font_game301(1); }));
  EXPECT_TRUE(rows("select * from t_font_game301").empty());
}

TEST_F(SqliteManagerTest, IdsAreNeverReusedAfterADelete) {
  once([](SqliteManager& db) { return db.createTable_font_game404(); });
  once([](SqliteManager& db) { return db.insertTable_font_game404(0, 1, "a", "a"); });
  once([](SqliteManager& db) { return db.insertTable_font_game404(0, 2, "b", "b"); });
  // Both rows go, the highest id included. Without autoincrement SQLite would number the next row
  // in the empty table 1 again; with it the counter stays at 2 and the next row gets 3.
  once([](SqliteManager& db) { return db.deleteTable_font_game404(2); });
  once([](SqliteManager& db) { return db.deleteTable_font_game404(1); });
  once([](SqliteManager& db) { return db.insertTable_font_game404(0, 3, "c", "c"); });
  SqliteRows r = rows("select id from t_font_game404");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]["id"], "3");
}

TEST_F(SqliteManagerTest, SearchGivesNullAsEmptyTextAndKeepsRowsBeforeAnError) {
  // NULL and an empty text can't be told apart in the result.
  EXPECT_EQ(rows("select NULL as n, 5 as i, 'x' as t"), (SqliteRows{{{"n", ""}, {"i", "5"}, {"t", "x"}}}));
  // A query that can't be prepared gives no rows, just like one that finds nothing.
  EXPECT_TRUE(rows("select * from no_such_table").empty());
  // abs() of the smallest integer fails at run time, so the query stops on its second row.
  SqliteRows partial = rows(
      "with n(v) as (values(1),(2),(3)) select v, case when v=2 then abs(-9223372036854775807-1) else 0 end "
      "as a from n");
  // Row v=1 was complete before the error and is kept; v=2 fails and v=3 is never reached.
  EXPECT_EQ(partial, (SqliteRows{{{"v", "1"}, {"a", "0"}}}));
}

TEST_F(SqliteManagerTest, FailedStatementsKeepTheResultCode) {
  // One manager stays open throughout, so each code is read from the object that ran the
  // statement.
  SqliteManager db;
  ASSERT_TRUE(db.openOrCreateSqliteDatebase());
  EXPECT_EQ(db.getResultCode(), SQLITE_OK);
  EXPECT_FALSE(db.insertTable_font_game301(1, "no table yet", "p"));
  EXPECT_EQ(db.getResultCode(), SQLITE_ERROR);
  // The table for game404 was never created, so this fails as well.
  EXPECT_FALSE(db.deleteTable_font_game404(1));
  EXPECT_EQ(db.getResultCode(), SQLITE_ERROR);
  // A success replaces the earlier error; the code describes the latest statement only.
  EXPECT_TRUE(db.createTable_font_game301());
  EXPECT_EQ(db.getResultCode(), SQLITE_OK);
  db.closeDataBase();
}

TEST_F(SqliteManagerTest, LastIdFollowsTheTableCounterAcrossReopens) {
  // No t_record table yet, hence -1; once the table exists without rows the answer is 0.
  EXPECT_EQ(once([](SqliteManager& db) { return db.getRecordLastId(); }), -1);
  once([](SqliteManager& db) { return db.createTable_record(); });
  EXPECT_EQ(once([](SqliteManager& db) { return db.getRecordLastId(); }), 0);
  once([](SqliteManager& db) { return db.insertRecord("first"); });
  once([](SqliteManager& db) { return db.insertRecord("second"); });
  // Read through a new connection, where SQLite's own last-insert id would be 0, so the number has
  // to come from the file.
  EXPECT_EQ(once([](SqliteManager& db) { return db.getRecordLastId(); }), 2);
  // Removes the newest record. The highest id left is 1, yet the answer stays 2, so it can't be
  // replaced by max(id).
  rows("delete from t_record where id=2");
  EXPECT_EQ(once([](SqliteManager& db) { return db.getRecordLastId(); }), 2);
}

}  // namespace
