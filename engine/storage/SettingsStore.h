#pragma once

#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

class EventLog;

// Integers, booleans and texts by key, kept across runs in one SQLite file (WAL mode). Each write
// is its own transaction and is on disk when the call returns, so a process killed at any moment
// loses nothing it was told had been saved. A file that is not a store of ours (corrupt, or some
// other database) is moved aside and a fresh store started; when no file can be opened at all the
// values live in memory for the run. Safe to call from any thread.
class SettingsStore {
 public:
  struct Entry {
    std::string key;
    // Integers in decimal, booleans as "true"/"false", texts as they are.
    std::string value;
  };

  SettingsStore(std::string path, EventLog& events);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A key that is absent, or was written as another kind, reads as the default.
  int getInt(const std::string& key, int defaultValue) const;
  bool getBool(const std::string& key, bool defaultValue) const;
  std::string getText(const std::string& key, const std::string& defaultValue) const;

  // False (with an event line) when the value could not be saved.
  bool setInt(const std::string& key, int value);
  bool setBool(const std::string& key, bool value);
  bool setText(const std::string& key, const std::string& value);

  // Leaves no copy of overwritten or deleted values on the device: folds the write-ahead log into
  // the store and empties it (freed space is always zeroed), and removes the copies of the store
  // that were moved aside as damaged. False (with an event line) when part of it failed.
  bool scrub();

  // Every entry, sorted by key.
  std::vector<Entry> entries() const;

  const std::string& path() const { return path_; }
  // False when the store could not use its file and keeps values in memory only.
  bool isPersistent() const { return persistent_; }

 private:
  enum class Kind { Int, Bool, Text };

  bool openFile(bool& notOurs);
  void moveAside();
  void openInMemory();
  void close();
  bool write(const std::string& key, Kind kind, const std::string* text, long long number);

  std::string path_;
  EventLog& events_;
  mutable std::mutex mutex_;
  sqlite3* db_ = nullptr;
  bool persistent_ = false;
};

}  // namespace engine
