#pragma once

#include <string>

#include "engine/storage/DatabaseFile.h"
#include "store/SqliteQueries.h"

// The records of saved handwriting in "user_record.db3" in the writable directory. Callers open
// the database, run exactly one operation and close it again, so nothing is held between calls.
// Values reach the statements as bound parameters or as decimal integers, never as pasted text.
// A file there that is not a whole database is moved aside and a fresh one made.
class SqliteManager {
 public:
  SqliteManager();
  ~SqliteManager();
  SqliteManager(const SqliteManager&) = delete;
  SqliteManager& operator=(const SqliteManager&) = delete;

  bool openOrCreateSqliteDatebase();
  int closeDataBase();
  // The rows of a query in the order the database yields them; the result code is not kept.
  SqliteRows searchData(const std::string& statement);
  static std::string changeIntToString(int value);
  // SQLite's result code of the last open or statement (0 = success).
  int getResultCode() const { return result; }

  bool createTable_font_game301();
  bool createTable_font_game404();
  bool createTable_font_game622();
  bool insertTable_font_game301(int font_index, const std::string& font_title, const std::string& file_path);
  bool insertTable_font_game404(int font_type, int font_index, const std::string& font_title,
                                const std::string& file_path);
  bool insertTable_font_game622(int item_no, int font_index, const std::string& font_title,
                                const std::string& file_path);
  bool deleteTable_font_game301(int id);
  bool deleteTable_font_game404(int id);
  bool deleteTable_font_game622(int id);

  bool createTable_record();
  bool insertRecord(const std::string& record_name);
  int getRecordLastId();
  bool createTable_font();
  bool insertFont(int record_id, int font_index, const std::string& file_path);
  bool createTable_font_game501();
  bool insertTable_font_game501(int font_index, const std::string& font_title, const std::string& file_path);

  bool createTable_record_game560();
  bool insertRecord_game560(const std::string& record_name, int book_no, int book_type, int book_calalog_index);
  int getRecordLastId_game560();
  bool delete_Record_game560(int id);
  bool createTable_font_game560();
  bool insertFont_game560(int record_id, int font_index, const std::string& file_path);
  bool createTable_likefont_game560();
  bool insertLikefont_game560(int book_no, int book_type, int book_calalog_index, int font_index);
  int getLikefontIdBySearch_game560(int book_no, int book_type, int book_calalog_index, int font_index);
  bool delete_Likefont_game560(int id);

  bool createTable_font_game617();
  bool createTable_font_game618();
  bool createTable_font_game619();
  bool createTable_font_game620();
  bool createTable_font_game621();
  bool createTable_font_game623();
  bool insertTable_font_game617(int item_no, int font_index, const std::string& font_title,
                                const std::string& file_path);
  bool insertTable_font_game618(int item_no, int font_index, const std::string& font_title,
                                const std::string& file_path);
  bool insertTable_font_game619(int item_no, int font_index, const std::string& font_title,
                                const std::string& file_path);
  bool insertTable_font_game620(int item_no, int font_index, const std::string& font_title,
                                const std::string& file_path);
  bool insertTable_font_game621(int item_no, int font_index, const std::string& font_title,
                                const std::string& file_path);
  bool insertTable_font_game623(int item_no, int font_index, const std::string& font_title,
                                const std::string& file_path);
  bool deleteTable_font_game617(int id);
  bool deleteTable_font_game618(int id);
  bool deleteTable_font_game619(int id);
  bool deleteTable_font_game620(int id);
  bool deleteTable_font_game621(int id);
  bool deleteTable_font_game623(int id);

  bool createTable_searchfont_game626();
  bool insertTable_searchfont_game626(const std::string& font);
  bool deleteTable_searchfont_game626(int id);
  int getSearchfontLastId();
  bool createTable_writefont_game626();
  bool insertTable_writefont_game626(int searchfont_id, const std::string& searchfont_font,
                                     const std::string& font_title, const std::string& file_path);
  bool deleteTable_writefont_game626(int id);

 private:
  // Opens the file and checks that it is whole; a file that is not is closed again.
  engine::DatabaseVerdict openChecked(const std::string& path);
  bool execute(const std::string& statement);
  bool insert(const char* statement, std::initializer_list<SqliteValue> values);
  bool deleteById(const char* table, int id);
  int lastId(const char* table);
  // The word-card style tables (item, character within it, title, picture) share one shape.
  bool createItemTable(int game);
  bool insertItemRow(int game, int item_no, int font_index, const std::string& font_title,
                     const std::string& file_path);
  bool deleteItemRow(int game, int id);

  sqlite3* database = nullptr;
  int result = 0;
  char** resultTable = nullptr;
};
