/*
 * Sorts database files into usable, damaged and otherwise unusable, and renames or deletes the
 * damaged ones. looksLikeDatabase() reads just the first bytes and needs no connection, while
 * checkIntegrity() works on an open one and passes SQLite's failures through verdictOf().
 */
#include "engine/storage/DatabaseFile.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace engine {

DatabaseVerdict verdictOf(int code) {
  // Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
  // 267 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? DatabaseVerdict::MoveAside : DatabaseVerdict::Unusable;
}

bool looksLikeDatabase(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;
  char header[16] = {};
  in.read(header, sizeof header);
  // The 16 bytes compared are 15 characters and the literal's closing zero, which is part of the
  // header. A file of 1 to 15 bytes fails.
  return in.gcount() == 0 || (in.gcount() == 16 && std::memcmp(header, "SQLite format 3", 16) == 0);
}

DatabaseVerdict checkIntegrity(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return verdictOf(sqlite3_errcode(db));
  }
  const int rc = sqlite3_step(stmt);
  const auto* first = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : nullptr;
  // Compared before the finalize below, which frees the column text.
  const bool whole = first && std::strcmp(first, "ok") == 0;
  sqlite3_finalize(stmt);
  if (rc != SQLITE_ROW) return verdictOf(rc);
  return whole ? DatabaseVerdict::Ready : DatabaseVerdict::MoveAside;
}

std::string moveDatabaseAside(const std::string& path) {
  std::error_code ec;
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path + ".broken-" + std::to_string(n);
    if (!fs::exists(aside, ec)) break;
  }
  // Left behind, the log and index files of the old file would be replayed into the fresh one.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
  }
  return fs::path(aside).filename().string();
}

bool removeDatabaseCopiesAside(const std::string& path) {
  std::error_code ec;
  const fs::path store(path);
  const std::string asidePrefix = store.filename().string() + ".broken-";
  const fs::path folder = store.has_parent_path() ? store.parent_path() : fs::path(".");
  bool ok = true;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The prefix also matches the companion files, such as a name ending in ".broken-1-wal".
    if (it->path().filename().string().rfind(asidePrefix, 0) != 0) continue;
    std::error_code removeError;
    if (!fs::remove(it->path(), removeError)) ok = false;
  }
  // A folder that cannot be listed gives false as well.
  return ok && !ec;
}

}  // namespace engine
