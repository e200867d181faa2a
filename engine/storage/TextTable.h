#pragma once

#include <set>
#include <string>

#include "engine/storage/PlistValue.h"

namespace engine {

class EventLog;
class Files;

// The app's texts by key, from a property list among the assets ("strings.plist"). Lookups never
// fail: a key the table lacks reads as "" or 0, and is logged once as "missing text KEY" so that a
// run can tell which keys its assets lack. Used from the main thread.
class TextTable {
 public:
  TextTable(const Files& files, EventLog& events);

  // Replaces the table with the file's top-level dictionary (or the "data" dictionary of a
  // {metadata, data} wrapper). A missing or malformed file leaves the table empty and logs why.
  // True when the table holds any text.
  bool load(const std::string& name);

  std::string text(const std::string& key) const;
  int integer(const std::string& key) const;
  bool contains(const std::string& key) const;
  size_t size() const { return entries_.size(); }
  const PlistValue::Dict& entries() const { return entries_; }

 private:
  const PlistValue* find(const std::string& key) const;

  const Files& files_;
  EventLog& events_;
  PlistValue::Dict entries_;
  mutable std::set<std::string> reported_;
};

}  // namespace engine
