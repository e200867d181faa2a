/*
 * Loads a property list into entries_ and answers lookups from it. text and integer both go
 * through find, which logs absent keys, while contains looks directly and logs nothing.
 */
#include "engine/storage/TextTable.h"

#include <limits>

#include "engine/base/EventLog.h"

namespace engine {

namespace {

// Some tools write {metadata: {...}, data: {...}} instead of a flat dictionary.
PlistValue::Dict unwrap(PlistValue::Dict dict) {
  auto data = dict.find("data");
  auto metadata = dict.find("metadata");
  // Exactly these two keys, both dictionaries, make a wrapper; a flat table with a text under
  // "data" is kept whole.
  if (dict.size() == 2 && data != dict.end() && metadata != dict.end() &&
      data->second.kind() == PlistValue::Kind::Dict && metadata->second.kind() == PlistValue::Kind::Dict)
    return data->second.asDict();
  return dict;
}

}  // namespace

TextTable::TextTable(const Files& files, EventLog& events) : files_(files), events_(events) {}

bool TextTable::load(const std::string& name) {
  entries_ = unwrap(readPlistDictionary(files_, name, events_));
  // A new table may lack other keys, so each gap may be logged once more.
  reported_.clear();
  return !entries_.empty();
}

// The pointer leads into entries_ and holds only until the next load.
const PlistValue* TextTable::find(const std::string& key) const {
  auto it = entries_.find(key);
  if (it != entries_.end()) return &it->second;
  if (reported_.insert(key).second) events_.add("missing text " + key);
  return nullptr;
}

std::string TextTable::text(const std::string& key) const {
  const PlistValue* value = find(key);
  return value ? value->asText() : std::string();
}

int TextTable::integer(const std::string& key) const {
  const PlistValue* value = find(key);
  if (!value) return 0;
  const int64_t number = value->asInteger();
  // A number beyond int reads as 0 instead of being cut to its low bits.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(number);
}

bool TextTable::contains(const std::string& key) const {
  return entries_.count(key) != 0;
}

}  // namespace engine
