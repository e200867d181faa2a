/*
 * Checks a typed key-value store kept in an SQLite file: defaults, persistence, damaged files, the
 * fallback to memory, and scrubbing of old texts. The fixture supplies a folder and an event log,
 * and the tests judge the store by what it returns, which files it leaves and which events it
 * reports. Inner blocks close a store before its file is reopened, altered or searched.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/EventLog.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/platform/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// the same to callers.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// ASSERT_EQ needs a function returning void. Its failure leaves this helper, not the test that
// called it.
void runSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::string file() const { return dir / "settings.sqlite"; }
  TempDir dir;
  EventLog events;
};

TEST_F(SettingsStoreTest, MissingKeysGiveTheirDefaults) {
  SettingsStore store(file(), events);
  EXPECT_TRUE(store.isPersistent());
  EXPECT_EQ(store.getInt("savedItemNo", 1), 1);
  EXPECT_EQ(store.getBool("isBaseMode", false), false);
  EXPECT_EQ(store.getBool("isBaseMode", true), true);
  EXPECT_EQ(store.getText("user_id", ""), "");
  // A second default for the same key shows that the earlier read did not store its own.
  EXPECT_EQ(store.getText("user_id", "none"), "none");
  EXPECT_TRUE(store.entries().empty());
}

TEST_F(SettingsStoreTest, KeepsEveryKindAcrossRuns) {
  // Quotes, a semicolon, an SQL comment mark, a line break and non-ASCII text would damage a
  // statement that pasted the value in, so reading it back unchanged shows it is kept as data.
  const std::string awkward = "it's \"quoted\"; DROP TABLE settings; -- 你好\n第二行";
  {
    SettingsStore store(file(), events);
    EXPECT_TRUE(store.setInt("savedItemNo", 7));
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal
    // before the minus sign is applied.
    EXPECT_TRUE(store.setInt("negative", -2147483647 - 1));
    EXPECT_TRUE(store.setBool("isBaseMode", true));
    EXPECT_TRUE(store.setText("user_comment", awkward));
    // An empty text is a stored value, not a missing key: the read below must give it back instead
    // of the default.
    EXPECT_TRUE(store.setText("key with 'quote'", ""));
    EXPECT_TRUE(store.setInt("savedItemNo", 8));
  }
  SettingsStore store(file(), events);
  EXPECT_EQ(store.getInt("savedItemNo", 1), 8);
  EXPECT_EQ(store.getInt("negative", 0), -2147483647 - 1);
  EXPECT_TRUE(store.getBool("isBaseMode", false));
  EXPECT_EQ(store.getText("user_comment", ""), awkward);
  EXPECT_EQ(store.getText("key with 'quote'", "default"), "");
  EXPECT_TRUE(events.all().empty());
}

// A value keeps the kind it was written with, and reads do not convert. The text 1700000000 would
// fit an int, yet getInt gives the default.
TEST_F(SettingsStoreTest, AKeyReadAsAnotherKindGivesTheDefault) {
  SettingsStore store(file(), events);
  store.setText("user_id", "1700000000");
  store.setBool("flag", true);
  store.setInt("count", 1);
  EXPECT_EQ(store.getInt("user_id", -1), -1);
  EXPECT_EQ(store.getInt("flag", -1), -1);
  EXPECT_EQ(store.getBool("count", false), false);
  EXPECT_EQ(store.getText("count", "d"), "d");
  // Writing another kind replaces the value and its kind, so the text read that would have worked
  // before now gives its default.
  store.setInt("user_id", 5);
  EXPECT_EQ(store.getInt("user_id", -1), 5);
  EXPECT_EQ(store.getText("user_id", "d"), "d");
}

TEST_F(SettingsStoreTest, ListsEntriesSortedByKeyWithBooleansAsWords) {
  SettingsStore store(file(), events);
  store.setInt("savedItemNo", 3);
  store.setBool("isBaseMode", false);
  store.setText("user_id", "1700000123");
  store.setBool("a_flag", true);
  std::vector<std::pair<std::string, std::string>> listed;
  for (const SettingsStore::Entry& e : store.entries()) listed.emplace_back(e.key, e.value);
  EXPECT_EQ(listed, (std::vector<std::pair<std::string, std::string>>{
                        {"a_flag", "true"}, {"isBaseMode", "false"}, {"savedItemNo", "3"}, {"user_id", "1700000123"}}));
}

// Four threads share one store and write 25 distinct keys apiece, so a lost write would leave
// fewer than 100 entries. The threads are joined before the store is read.
TEST_F(SettingsStoreTest, WritersOnSeveralThreadsAllLand) {
  SettingsStore store(file(), events);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&store, t] {
      for (int i = 0; i < 25; ++i) store.setInt("t" + std::to_string(t) + "_" + std::to_string(i), i);
    });
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(store.entries().size(), 100u);
  EXPECT_EQ(store.getInt("t3_24", -1), 24);
}

// How a file that is not a usable store of ours came to be; each is moved aside.
struct DamagedFile {
  const char* name;
  void (*make)(const std::string& path);
};

// Uses WithParamInterface because SettingsStoreTest already derives from ::testing::Test, and
// TestWithParam would bring in that base a second time.
class SettingsStoreDamaged : public SettingsStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(SettingsStoreDamaged, IsMovedAsideAndAFreshStoreStarts) {
  GetParam().make(file());
  // Taken before the store opens, because afterwards a new file stands under this name.
  const std::string before = readBytes(file());
  {
    SettingsStore store(file(), events);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(events.all(), std::vector<std::string>{"settings moved aside settings.sqlite.broken-1"});
    // Compared inside EXPECT_TRUE so that a failure does not print the whole binary content.
    EXPECT_TRUE(readBytes(dir / "settings.sqlite.broken-1") == before) << "the moved file differs from the original";
    EXPECT_EQ(store.getInt("savedItemNo", 1), 1);
    EXPECT_TRUE(store.setInt("savedItemNo", 4));
  }
  SettingsStore again(file(), events);
  EXPECT_EQ(again.getInt("savedItemNo", 1), 4);
  // The fresh store opens without a second event, so it is not itself taken for a damaged one.
  EXPECT_EQ(events.all().size(), 1u);
}

void garbage(const std::string& path) {
  writeBytes(path, std::string(5000, '\x5a'));
}

void textFile(const std::string& path) {
  writeBytes(path, "savedItemNo=3\nisBaseMode=true\n");
}

// A valid SQLite file, so opening it as a database succeeds and the difference lies in its tables.
void foreignDatabase(const std::string& path) {
  runSql(path, "CREATE TABLE records(id INTEGER PRIMARY KEY, path TEXT); INSERT INTO records(path) VALUES('a.png');");
}

// Here even the table name matches, and only the columns tell it from a real store.
void foreignTableNamedSettings(const std::string& path) {
  runSql(path, "CREATE TABLE settings(name TEXT, data BLOB);");
}

// A store of ours whose table pages were overwritten.
void damagedPages(const std::string& path) {
  {
    // A separate log keeps setup events out of the fixture's log, which the test compares exactly.
    EventLog scratch;
    SettingsStore store(path, scratch);
    for (int i = 0; i < 400; ++i) store.setText("key" + std::to_string(i), std::string(100, 'v'));
  }
  std::string bytes = readBytes(path);
  ASSERT_GT(bytes.size(), 16384u);
  // Starting at 4096 leaves the SQLite header intact, so the file still looks like a database.
  // Every seventh byte after that becomes 255 minus itself, which always changes it, since 255 is
  // odd: 0x76 becomes 0x89.
  for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xff - bytes[i]);
  writeBytes(path, bytes);
}

void truncatedStore(const std::string& path) {
  {
    EventLog scratch;
    SettingsStore store(path, scratch);
    for (int i = 0; i < 400; ++i) store.setText("key" + std::to_string(i), std::string(100, 'v'));
  }
  // Keeps the header but ends inside a page. A file of 40,960 bytes, for example, would be cut to
  // 20,580.
  fs::resize_file(path, fs::file_size(path) / 2 + 100);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsStoreDamaged,
                         ::testing::Values(DamagedFile{"garbage", garbage}, DamagedFile{"textFile", textFile},
                                           DamagedFile{"foreignDatabase", foreignDatabase},
                                           DamagedFile{"foreignTableNamedSettings", foreignTableNamedSettings},
                                           DamagedFile{"damagedPages", damagedPages},
                                           DamagedFile{"truncatedStore", truncatedStore}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, TakesItsLogFilesAlongWhenMovingAside) {
  garbage(file());
  // Left in place, this log would lie beside the new database under the very name SQLite uses for
  // its write-ahead log.
  writeBytes(file() + "-wal", "stale log of the old file");
  { SettingsStore store(file(), events); }
  EXPECT_EQ(readBytes(dir / "settings.sqlite.broken-1-wal"), "stale log of the old file");
  // The number 1 is now taken, so the second damaged file must get 2 and leave the first copy
  // alone.
  garbage(file());
  SettingsStore store(file(), events);
  EXPECT_TRUE(events.contains("settings moved aside settings.sqlite.broken-2"));
  EXPECT_TRUE(fs::exists(dir / "settings.sqlite.broken-1"));
}

// SQLite treats a file of zero bytes as an empty database, so nothing is moved aside.
TEST_F(SettingsStoreTest, AnEmptyFileIsANewStore) {
  writeBytes(file(), "");
  SettingsStore store(file(), events);
  EXPECT_TRUE(store.isPersistent());
  EXPECT_TRUE(store.setBool("isBaseMode", true));
  EXPECT_TRUE(events.all().empty());
}

// Writes still report success without a file, so callers who need to know whether values will last
// must ask isPersistent. The missing folder is not created.
TEST_F(SettingsStoreTest, KeepsValuesInMemoryWhenNoFileCanBeMade) {
  SettingsStore store(dir / "no-such-folder/settings.sqlite", events);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(events.contains("settings kept in memory"));
  EXPECT_TRUE(store.setInt("savedItemNo", 9));
  EXPECT_EQ(store.getInt("savedItemNo", 1), 9);
  EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

// Unlike a damaged file, a folder under the store's name is not moved aside.
TEST_F(SettingsStoreTest, LeavesAFolderInItsPlaceAlone) {
  fs::create_directory(file());
  SettingsStore store(file(), events);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(fs::is_directory(file()));
  EXPECT_FALSE(fs::exists(dir / "settings.sqlite.broken-1"));
}

}  // namespace

namespace {

// Every file of the folder whose bytes hold `needle`.
std::vector<std::string> filesHolding(const fs::path& folder, const std::string& needle) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && readBytes(entry.path().string()).find(needle) != std::string::npos)
      found.push_back(entry.path().filename().string());
  return found;
}

// The store is used the way the deletion screen uses it: texts written earlier (some already
// folded into the main file by an earlier run, some only in the log), then cleared and scrubbed.
TEST_F(SettingsStoreTest, ScrubLeavesNoCopyOfClearedTextsInAnyFile) {
  {
    SettingsStore earlier(file(), events);
    ASSERT_TRUE(earlier.setText("user_comment", "old-feedback-in-the-main-file"));
  }
  SettingsStore store(file(), events);
  ASSERT_TRUE(store.setText("user_jubao_content", "old-report-only-in-the-log"));
  ASSERT_TRUE(store.setText("user_comment", "a-second-feedback-in-the-log"));
  // Shows that the search can find the text while it is there. Without this, the empty results
  // after the scrub would prove nothing.
  ASSERT_FALSE(filesHolding(dir.path(), "old-feedback-in-the-main-file").empty());
  // Clearing stores an empty text and keeps the key, which is why the later read gives an empty
  // string and not "none".
  for (const char* key : {"user_comment", "user_jubao_content"}) ASSERT_TRUE(store.setText(key, ""));
  EXPECT_TRUE(store.scrub());
  // The store is still open here, so scrub itself must have cleaned the main file and the log,
  // without help from closing.
  for (const char* old :
       {"old-feedback-in-the-main-file", "old-report-only-in-the-log", "a-second-feedback-in-the-log"})
    EXPECT_EQ(filesHolding(dir.path(), old), std::vector<std::string>{}) << old;
  EXPECT_EQ(store.getText("user_comment", "none"), "");
  ASSERT_TRUE(store.setText("user_comment", "written after"));
  EXPECT_EQ(SettingsStore(file(), events).getText("user_comment", ""), "written after");
}

// Opening the store moves the unreadable file aside with its text still in it, so scrub has to
// delete that copy too. A neighbouring file that does not belong to the store must stay.
TEST_F(SettingsStoreTest, ScrubRemovesTheCopiesMovedAsideButNothingElse) {
  writeBytes(file(), "not a database, holding secret-text");
  SettingsStore store(file(), events);
  ASSERT_TRUE(fs::exists(file() + ".broken-1"));
  writeBytes(dir / "user_record.db3", "a record");
  EXPECT_TRUE(store.scrub());
  EXPECT_FALSE(fs::exists(file() + ".broken-1"));
  EXPECT_TRUE(fs::exists(dir / "user_record.db3"));
  EXPECT_EQ(filesHolding(dir.path(), "secret-text"), std::vector<std::string>{});
}

}  // namespace
