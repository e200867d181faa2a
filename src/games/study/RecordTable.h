#pragma once

#include <memory>

class SqliteManager;

// A study screen's record store, with its game's table made sure of: on every visit after the
// first the creation fails, harmlessly. A store that does not open leaves the table uncreated.
std::unique_ptr<SqliteManager> storeWithTable(bool (SqliteManager::*createTable)());
