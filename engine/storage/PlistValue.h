#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class EventLog;
class Files;

// One value of a property list, immutable once made. Dictionaries and arrays are shared between
// copies, so handing a parsed file around costs nothing.
class PlistValue {
 public:
  enum class Kind { None, Text, Integer, Real, Bool, Dict, Array };
  using Dict = std::map<std::string, PlistValue>;
  using Array = std::vector<PlistValue>;

  PlistValue() = default;
  explicit PlistValue(std::string text) : value_(std::move(text)) {}
  // Without these a string literal would become a bool and an int would be ambiguous.
  explicit PlistValue(const char* text) : value_(std::string(text)) {}
  explicit PlistValue(int integer) : value_(int64_t{integer}) {}
  explicit PlistValue(int64_t integer) : value_(integer) {}
  explicit PlistValue(double real) : value_(real) {}
  explicit PlistValue(bool flag) : value_(flag) {}
  explicit PlistValue(Dict dict) : value_(std::make_shared<const Dict>(std::move(dict))) {}
  explicit PlistValue(Array array) : value_(std::make_shared<const Array>(std::move(array))) {}

  // XML or binary property-list bytes; nothing when they are not a well-formed property list.
  static std::optional<PlistValue> parse(std::string_view bytes);

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool isNone() const { return kind() == Kind::None; }

  // Text of a text value; integers and reals in decimal, booleans as "true"/"false"; else "".
  std::string asText() const;
  // Integers as they are, reals truncated, booleans as 1/0, a text that holds a decimal integer
  // (blanks around it allowed) as that number; anything else 0.
  int64_t asInteger() const;
  // The dictionary, or an empty one when this is not a dictionary.
  const Dict& asDict() const;
  const Array& asArray() const;
  // The entry of a dictionary; a None value when it is absent or this is not a dictionary.
  const PlistValue& operator[](const std::string& key) const;

 private:
  std::variant<std::monostate, std::string, int64_t, double, bool, std::shared_ptr<const Dict>,
               std::shared_ptr<const Array>>
      value_;
};

// Reads a packaged or writable property-list file whose top level is a dictionary. A missing file
// logs "missing plist NAME", anything else that is not a dictionary "bad plist NAME"; both give
// an empty dictionary.
PlistValue::Dict readPlistDictionary(const Files& files, const std::string& name, EventLog& events);

}  // namespace engine
