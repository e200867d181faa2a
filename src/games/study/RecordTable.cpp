/*
 * Opens a new store just long enough to run one table-creating member function, and returns it
 * closed.
 */
#include "games/study/RecordTable.h"

#include "store/SqliteManager.h"

std::unique_ptr<SqliteManager> storeWithTable(bool (SqliteManager::*createTable)()) {
  auto store = std::make_unique<SqliteManager>();
  if (store->openOrCreateSqliteDatebase()) {
    ((*store).*createTable)();
    store->closeDataBase();
  }
  return store;
}
