/*
 * Builds the SQL for each record table and runs it through the sqlite_queries helpers on one
 * database handle. Opening must come first: it examines the file, opens it and checks its
 * integrity, and moves a damaged file aside before one more try. The create, insert and delete
 * methods then go through execute or insert, which keep SQLite's code in result and report success
 * as a bool. The tables for games 617 to 623 share one column layout, so their methods only pass
 * the game number to common helpers.
 */
#include "store/SqliteManager.h"

#include <sqlite3.h>

#include "engine/core/Engine.h"

namespace {

constexpr const char* kDatabaseName = "user_record.db3";

// 617 gives "t_font_game617". SQL cannot bind a table name as a parameter, so it is pasted in, and
// taking an int keeps the pasted part to digits.
std::string itemTable(int game) {
  return "t_font_game" + SqliteManager::changeIntToString(game);
}

}  // namespace

SqliteManager::SqliteManager() = default;

// The handle is not closed here, so each open needs a closeDataBase from the caller.
SqliteManager::~SqliteManager() = default;

bool SqliteManager::openOrCreateSqliteDatebase() {
  if (database) closeDataBase();
  const std::string path = engine::current().files().writablePath() + kDatabaseName;
  engine::DatabaseVerdict verdict = openChecked(path);
  if (verdict == engine::DatabaseVerdict::MoveAside) {
    // A file that is no database, or a damaged one, would drop every save; it is kept as it was
    // found, beside a fresh one.
    engine::current().events().add("records moved aside " + engine::moveDatabaseAside(path));
    // There is one retry, not a loop: if the path still does not give a sound database, the open
    // fails and result holds the code of this second try.
    verdict = openChecked(path);
  }
  return verdict == engine::DatabaseVerdict::Ready;
}

engine::DatabaseVerdict SqliteManager::openChecked(const std::string& path) {
  // This look at the file comes before SQLite is called, so there is no SQLite code to keep yet
  // and SQLITE_NOTADB is set by hand.
  if (!engine::looksLikeDatabase(path)) {
    result = SQLITE_NOTADB;
    return engine::DatabaseVerdict::MoveAside;
  }
  result = sqlite_queries::open(path, database);
  if (result != SQLITE_OK) return engine::verdictOf(result);
  const engine::DatabaseVerdict verdict = engine::checkIntegrity(database);
  if (verdict != engine::DatabaseVerdict::Ready) {
    // The error code belongs to the connection, so it must be read before the close below.
    const int code = sqlite3_errcode(database);
    // A file to be moved aside always reports SQLITE_CORRUPT. Otherwise the connection's own code
    // is kept, for example SQLITE_BUSY, unless it reads SQLITE_OK; that becomes SQLITE_CORRUPT
    // too, so a failed open never looks like success.
    result = verdict == engine::DatabaseVerdict::MoveAside || code == SQLITE_OK ? SQLITE_CORRUPT : code;
    // Closing here keeps the file from being held open while openOrCreateSqliteDatebase moves it.
    sqlite3_close(database);
    database = nullptr;
  }
  return verdict;
}

// SQLite refuses to close with SQLITE_BUSY while statements are unfinished, and the connection
// then stays usable, so the pointer is cleared only on success. With nothing open, sqlite3_close
// accepts the null pointer and returns SQLITE_OK. The code is returned but not stored in result.
int SqliteManager::closeDataBase() {
  const int rc = sqlite3_close(database);
  if (rc == SQLITE_OK) database = nullptr;
  return rc;
}

SqliteRows SqliteManager::searchData(const std::string& statement) {
  return sqlite_queries::readRows(database, statement);
}

std::string SqliteManager::changeIntToString(int value) {
  return std::to_string(value);
}

// For SQL made of fixed text and decimal integers only; text from callers goes through insert,
// which binds it.
bool SqliteManager::execute(const std::string& statement) {
  result = sqlite_queries::execute(database, statement);
  return result == SQLITE_OK;
}

// The values fill the question marks from left to right, so their order must follow the table's
// columns. A quote inside a title is plain data here and cannot end the statement.
bool SqliteManager::insert(const char* statement, std::initializer_list<SqliteValue> values) {
  result = sqlite_queries::runBound(database, statement, values);
  return result == SQLITE_OK;
}

// Id 12 in t_record gives "delete from t_record where id=12". An id that matches no row is still a
// success in SQL, so true does not prove that a row was removed.
bool SqliteManager::deleteById(const char* table, int id) {
  return execute(std::string("delete from ") + table + " where id=" + changeIntToString(id));
}

// The id the table's autoincrement counter last handed out. Each operation runs on a connection
// of its own, so last_insert_rowid() would always read 0 here; the counter survives the reopen.
int SqliteManager::lastId(const char* table) {
  // SQLite adds a table's row to sqlite_sequence at its first insert; before that nothing is found
  // and the answer is 0. Deletes do not lower the counter: after row 5 is added and removed it
  // still reads 5.
  const std::string query = std::string("select seq from sqlite_sequence where name='") + table + "'";
  return sqlite_queries::firstInteger(database, query, resultTable, result);
}

// Thanks to "if not exists" this may be called before every use. The plain "create table"
// statements below fail and return false when their table is already there.
bool SqliteManager::createItemTable(int game) {
  return execute("create table if not exists " + itemTable(game) +
                 "(id integer primary key autoincrement,item_no integer,font_index integer,"
                 "font_title text,file_path text)");
}

bool SqliteManager::insertItemRow(int game, int item_no, int font_index, const std::string& font_title,
                                  const std::string& file_path) {
  // The inserts name no columns, so the order here must match the create statement. NULL in the id
  // place lets SQLite assign the next id.
  const std::string statement = "insert into " + itemTable(game) + " values(NULL,?,?,?,?)";
  return insert(statement.c_str(), {item_no, font_index, font_title, file_path});
}

bool SqliteManager::deleteItemRow(int game, int id) {
  return deleteById(itemTable(game).c_str(), id);
}

// This table has no item_no column, so it cannot use the shared item helpers.
bool SqliteManager::createTable_font_game301() {
  return execute(
      "create table t_font_game301(id integer primary key autoincrement,font_index integer,font_title "
      "text,file_path text)");
}

bool SqliteManager::createTable_font_game404() {
  return execute(
      "create table t_font_game404(id integer primary key autoincrement,font_type integer,font_index "
      "integer,font_title text,file_path text)");
}

bool SqliteManager::createTable_font_game622() {
  return createItemTable(622);
}

bool SqliteManager::insertTable_font_game301(int font_index, const std::string& font_title,
                                             const std::string& file_path) {
  return insert("insert into t_font_game301 values(NULL,?,?,?)", {font_index, font_title, file_path});
}

bool SqliteManager::insertTable_font_game404(int font_type, int font_index, const std::string& font_title,
                                             const std::string& file_path) {
  // font_type comes before font_index, as in the create statement; both are integers, so swapping
  // them would go unnoticed.
  return insert("insert into t_font_game404 values(NULL,?,?,?,?)", {font_type, font_index, font_title, file_path});
}

bool SqliteManager::insertTable_font_game622(int item_no, int font_index, const std::string& font_title,
                                             const std::string& file_path) {
  return insertItemRow(622, item_no, font_index, font_title, file_path);
}

bool SqliteManager::deleteTable_font_game301(int id) {
  return deleteById("t_font_game301", id);
}
bool SqliteManager::deleteTable_font_game404(int id) {
  return deleteById("t_font_game404", id);
}
bool SqliteManager::deleteTable_font_game622(int id) {
  return deleteItemRow(622, id);
}

bool SqliteManager::createTable_record() {
  return execute("create table t_record(id integer primary key autoincrement,record_name text)");
}

bool SqliteManager::insertRecord(const std::string& record_name) {
  return insert("insert into t_record values(NULL,?)", {record_name});
}

// Gives the number to pass to insertFont as record_id, provided it is read before another record
// is inserted.
int SqliteManager::getRecordLastId() {
  return lastId("t_record");
}

bool SqliteManager::createTable_font() {
  // record_id is a plain integer with no foreign key, so SQLite neither checks that the record
  // exists nor removes these rows with it.
  return execute(
      "create table t_font(id integer primary key autoincrement,record_id integer,font_index integer,file_path "
      "text)");
}

bool SqliteManager::insertFont(int record_id, int font_index, const std::string& file_path) {
  return insert("insert into t_font values(NULL,?,?,?)", {record_id, font_index, file_path});
}

bool SqliteManager::createTable_font_game501() {
  return execute(
      "create table t_font_game501(id integer primary key autoincrement,font_index integer,font_title "
      "text,file_path text)");
}

bool SqliteManager::insertTable_font_game501(int font_index, const std::string& font_title,
                                             const std::string& file_path) {
  return insert("insert into t_font_game501 values(NULL,?,?,?)", {font_index, font_title, file_path});
}

bool SqliteManager::createTable_record_game560() {
  return execute(
      "create table t_record_game560(id integer primary key autoincrement,record_name text,book_no "
      "integer,book_type integer,book_calalog_index integer)");
}

bool SqliteManager::insertRecord_game560(const std::string& record_name, int book_no, int book_type,
                                         int book_calalog_index) {
  return insert("insert into t_record_game560 values(NULL,?,?,?,?)",
                {record_name, book_no, book_type, book_calalog_index});
}

int SqliteManager::getRecordLastId_game560() {
  return lastId("t_record_game560");
}

// The font rows go first. If that fails, for instance because t_font_game560 does not exist yet,
// the record is kept, so no font row is left pointing at a deleted record.
bool SqliteManager::delete_Record_game560(int id) {
  if (!execute("delete from t_font_game560 where record_id=" + changeIntToString(id))) return false;
  return deleteById("t_record_game560", id);
}

bool SqliteManager::createTable_font_game560() {
  return execute(
      "create table t_font_game560(id integer primary key autoincrement,record_id integer,font_index "
      "integer,file_path text)");
}

bool SqliteManager::insertFont_game560(int record_id, int font_index, const std::string& file_path) {
  return insert("insert into t_font_game560 values(NULL,?,?,?)", {record_id, font_index, file_path});
}

bool SqliteManager::createTable_likefont_game560() {
  return execute(
      "create table t_likefont_game560(id integer primary key autoincrement,book_no integer,book_type "
      "integer,book_calalog_index integer,font_index integer)");
}

// The table has no unique constraint, so inserting the same four numbers twice makes two rows with
// different ids.
bool SqliteManager::insertLikefont_game560(int book_no, int book_type, int book_calalog_index, int font_index) {
  return insert("insert into t_likefont_game560 values(NULL,?,?,?,?)",
                {book_no, book_type, book_calalog_index, font_index});
}

// All four numbers must match. Automatic ids start at 1, so the 0 that stands for no row cannot be
// mistaken for a real id.
int SqliteManager::getLikefontIdBySearch_game560(int book_no, int book_type, int book_calalog_index, int font_index) {
  const std::string query = "select id from t_likefont_game560 where book_no=" + changeIntToString(book_no) +
                            " and book_type=" + changeIntToString(book_type) +
                            " and book_calalog_index=" + changeIntToString(book_calalog_index) +
                            " and font_index=" + changeIntToString(font_index);
  return sqlite_queries::firstInteger(database, query, resultTable, result);
}

// Takes the row id, which getLikefontIdBySearch_game560 finds from the four numbers.
bool SqliteManager::delete_Likefont_game560(int id) {
  return deleteById("t_likefont_game560", id);
}

// Create, insert and delete for one game must pass the same number, since that number alone
// selects the table.
bool SqliteManager::createTable_font_game617() {
  return createItemTable(617);
}
bool SqliteManager::createTable_font_game618() {
  return createItemTable(618);
}
bool SqliteManager::createTable_font_game619() {
  return createItemTable(619);
}
bool SqliteManager::createTable_font_game620() {
  return createItemTable(620);
}
bool SqliteManager::createTable_font_game621() {
  return createItemTable(621);
}
bool SqliteManager::createTable_font_game623() {
  return createItemTable(623);
}

bool SqliteManager::insertTable_font_game617(int item_no, int font_index, const std::string& font_title,
                                             const std::string& file_path) {
  return insertItemRow(617, item_no, font_index, font_title, file_path);
}
bool SqliteManager::insertTable_font_game618(int item_no, int font_index, const std::string& font_title,
                                             const std::string& file_path) {
  return insertItemRow(618, item_no, font_index, font_title, file_path);
}
bool SqliteManager::insertTable_font_game619(int item_no, int font_index, const std::string& font_title,
                                             const std::string& file_path) {
  return insertItemRow(619, item_no, font_index, font_title, file_path);
}
bool SqliteManager::insertTable_font_game620(int item_no, int font_index, const std::string& font_title,
                                             const std::string& file_path) {
  return insertItemRow(620, item_no, font_index, font_title, file_path);
}
bool SqliteManager::insertTable_font_game621(int item_no, int font_index, const std::string& font_title,
                                             const std::string& file_path) {
  return insertItemRow(621, item_no, font_index, font_title, file_path);
}
bool SqliteManager::insertTable_font_game623(int item_no, int font_index, const std::string& font_title,
                                             const std::string& file_path) {
  return insertItemRow(623, item_no, font_index, font_title, file_path);
}

bool SqliteManager::deleteTable_font_game617(int id) {
  return deleteItemRow(617, id);
}
bool SqliteManager::deleteTable_font_game618(int id) {
  return deleteItemRow(618, id);
}
bool SqliteManager::deleteTable_font_game619(int id) {
  return deleteItemRow(619, id);
}
bool SqliteManager::deleteTable_font_game620(int id) {
  return deleteItemRow(620, id);
}
bool SqliteManager::deleteTable_font_game621(int id) {
  return deleteItemRow(621, id);
}
bool SqliteManager::deleteTable_font_game623(int id) {
  return deleteItemRow(623, id);
}

bool SqliteManager::createTable_searchfont_game626() {
  // SQLite does not enforce the length in varchar(10), so longer text is stored whole.
  return execute(
      "create table if not exists t_searchfont_game626(id integer primary key autoincrement,font varchar(10))");
}

bool SqliteManager::insertTable_searchfont_game626(const std::string& font) {
  return insert("insert into t_searchfont_game626 values(NULL,?)", {font});
}

// Removes the search row alone; rows of t_writefont_game626 that carry its id in searchfont_id
// stay, unlike in delete_Record_game560.
bool SqliteManager::deleteTable_searchfont_game626(int id) {
  return deleteById("t_searchfont_game626", id);
}

// Read after insertTable_searchfont_game626, this is the new row's id, which the writefont rows
// store as searchfont_id.
int SqliteManager::getSearchfontLastId() {
  return lastId("t_searchfont_game626");
}

bool SqliteManager::createTable_writefont_game626() {
  return execute(
      "create table if not exists t_writefont_game626(id integer primary key autoincrement,searchfont_id "
      "integer,searchfont_font varchar(10),font_title text,file_path text)");
}

// Both the search row's id and its text are stored, so the row keeps the text even after the
// search row is deleted.
bool SqliteManager::insertTable_writefont_game626(int searchfont_id, const std::string& searchfont_font,
                                                  const std::string& font_title, const std::string& file_path) {
  return insert("insert into t_writefont_game626 values(NULL,?,?,?,?)",
                {searchfont_id, searchfont_font, font_title, file_path});
}

bool SqliteManager::deleteTable_writefont_game626(int id) {
  return deleteById("t_writefont_game626", id);
}
