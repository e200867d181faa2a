#pragma once

#include <string>

struct sqlite3;

namespace engine {

// How a database file stands: ready for use, damaged or not a database of ours (move it aside
// and start afresh), or unusable for another reason (permissions, locks, I/O) that moving the
// file would not cure.
enum class DatabaseVerdict { Ready, MoveAside, Unusable };

// The verdict an SQLite result code gives.
DatabaseVerdict verdictOf(int code);

// Judged before SQLite opens the file: opening replays or trims a log lying beside it, and a file
// that is not a database should be moved aside as it was found. A missing or empty file passes.
bool looksLikeDatabase(const std::string& path);

// SQLite's quick check of the open database: every page readable and every table whole.
DatabaseVerdict checkIntegrity(sqlite3* db);

// Renames the file, with the log and index files that belong to it, to "<path>.broken-N" (the
// first N that is free) and gives the new name's last part.
std::string moveDatabaseAside(const std::string& path);

// Removes every copy moveDatabaseAside made of the file (with their log and index files); false
// when one of them could not be removed.
bool removeDatabaseCopiesAside(const std::string& path);

}  // namespace engine
