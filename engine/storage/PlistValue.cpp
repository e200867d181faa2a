/*
 * Turns property list bytes into a tree of PlistValue and reads that tree leniently. parse() has
 * libplist build its own tree, which convert() copies recursively, so the result keeps no pointer
 * into libplist's memory. A failed conversion anywhere rejects the whole document. The accessors
 * instead answer a wrong kind or a missing key with an empty or zero value, and
 * readPlistDictionary() logs a failure and returns an empty dictionary.
 */
#include "engine/storage/PlistValue.h"

#include <plist/plist.h>

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "engine/base/EventLog.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Nesting deeper than any real property list; a hostile file could otherwise exhaust the stack.
constexpr int maxDepth = 64;

// Frees the libplist tree on every way out of parse(). Only the root needs this: items fetched
// from dictionaries and arrays belong to it.
struct PlistOwner {
  plist_t node = nullptr;
  ~PlistOwner() {
    if (node) plist_free(node);
  }
};

std::optional<PlistValue> convert(plist_t node, int depth);

std::optional<PlistValue> convertDict(plist_t node, int depth) {
  PlistValue::Dict dict;
  plist_dict_iter it = nullptr;
  plist_dict_new_iter(node, &it);
  if (!it) return std::nullopt;
  bool ok = true;
  for (;;) {
    char* key = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(node, it, &key, &item);
    // A null item marks the end of the dictionary. The key is a copy allocated for the caller, so
    // each way through the loop has to free it.
    if (!item) {
      std::free(key);
      break;
    }
    std::optional<PlistValue> value = convert(item, depth + 1);
    if (key && value) dict.insert_or_assign(key, std::move(*value));
    std::free(key);
    if (!value) {
      ok = false;
      break;
    }
  }
  std::free(it);
  if (!ok) return std::nullopt;
  return PlistValue(std::move(dict));
}

std::optional<PlistValue> convertArray(plist_t node, int depth) {
  PlistValue::Array array;
  const uint32_t size = plist_array_get_size(node);
  array.reserve(size);
  for (uint32_t i = 0; i < size; ++i) {
    std::optional<PlistValue> value = convert(plist_array_get_item(node, i), depth + 1);
    if (!value) return std::nullopt;
    array.push_back(std::move(*value));
  }
  return PlistValue(std::move(array));
}

std::optional<PlistValue> convert(plist_t node, int depth) {
  // The root is at depth 0, so depths 0 to 64 pass and a node at depth 65 fails. A root left null
  // by bytes libplist could not read also ends here.
  if (!node || depth > maxDepth) return std::nullopt;
  switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
      uint64_t length = 0;
      // The text still belongs to the node, hence the copy into a std::string.
      const char* text = plist_get_string_ptr(node, &length);
      return PlistValue(std::string(text ? text : "", text ? length : 0));
    }
    case PLIST_UINT: {
      // Negative integers are kept as their two's-complement bit pattern.
      uint64_t raw = 0;
      plist_get_uint_val(node, &raw);
      // A raw value with all 64 bits set becomes -1; anything from 2^63 up reads as negative.
      return PlistValue(static_cast<int64_t>(raw));
    }
    case PLIST_REAL: {
      double real = 0;
      plist_get_real_val(node, &real);
      return PlistValue(real);
    }
    case PLIST_BOOLEAN: {
      uint8_t flag = 0;
      plist_get_bool_val(node, &flag);
      return PlistValue(flag != 0);
    }
    case PLIST_DICT:
      return convertDict(node, depth);
    case PLIST_ARRAY:
      return convertArray(node, depth);
    default:
      // Dates, data and UIDs mean nothing to the app; they read as absent.
      return PlistValue();
  }
}

// Takes a whole decimal integer with optional white space around it: " 42 " gives 42, while
// "42px", "4.5" and an empty text give nothing.
std::optional<int64_t> parseInteger(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left from
  // earlier would reject a good number.
  errno = 0;
  const long long value = std::strtoll(begin, &end, 10);
  if (end == begin || errno == ERANGE) return std::nullopt;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  if (*end != '\0') return std::nullopt;
  return value;
}

const PlistValue& noneValue() {
  // Static, so that operator[] can hand out a reference to it when a key is missing.
  static const PlistValue none;
  return none;
}

}  // namespace

std::optional<PlistValue> PlistValue::parse(std::string_view bytes) {
  // libplist takes a 32-bit length; without the upper limit the cast below would cut off a larger
  // size.
  if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  PlistOwner root;
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root.node);
  return convert(root.node, 0);
}

std::string PlistValue::asText() const {
  switch (kind()) {
    case Kind::Text:
      return std::get<std::string>(value_);
    case Kind::Integer:
      return std::to_string(std::get<int64_t>(value_));
    case Kind::Real: {
      // to_string writes six decimals, and the trailing zeros and then a bare point are dropped:
      // 2.5 goes from "2.500000" to "2.5", and 3 from "3.000000" through "3." to "3". A value such
      // as 0.0000001 comes out as "0".
      std::string text = std::to_string(std::get<double>(value_));
      while (text.size() > 1 && text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
      return text;
    }
    case Kind::Bool:
      return std::get<bool>(value_) ? "true" : "false";
    default:
      return {};
  }
}

int64_t PlistValue::asInteger() const {
  switch (kind()) {
    case Kind::Text:
      // Text that is not an integer reads as 0, which callers cannot tell from a real "0".
      return parseInteger(std::get<std::string>(value_)).value_or(0);
    case Kind::Integer:
      return std::get<int64_t>(value_);
    case Kind::Real: {
      const double real = std::get<double>(value_);
      // Out-of-range reals (and NaN) would make the cast undefined.
      if (!(real > -9.2e18 && real < 9.2e18)) return 0;
      // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
      return static_cast<int64_t>(real);
    }
    case Kind::Bool:
      return std::get<bool>(value_) ? 1 : 0;
    default:
      return 0;
  }
}

const PlistValue::Dict& PlistValue::asDict() const {
  // One lasting empty dictionary lets callers look up or iterate without checking the kind first.
  static const Dict empty;
  if (kind() != Kind::Dict) return empty;
  return *std::get<std::shared_ptr<const Dict>>(value_);
}

const PlistValue::Array& PlistValue::asArray() const {
  static const Array empty;
  if (kind() != Kind::Array) return empty;
  return *std::get<std::shared_ptr<const Array>>(value_);
}

// Lookups can be chained: value["a"]["b"] gives the none value even when "a" is missing or not a
// dictionary, because asDict() is then empty. A found value is returned by reference and lives
// only as long as its dictionary.
const PlistValue& PlistValue::operator[](const std::string& key) const {
  const Dict& dict = asDict();
  auto it = dict.find(key);
  return it == dict.end() ? noneValue() : it->second;
}

PlistValue::Dict readPlistDictionary(const Files& files, const std::string& name, EventLog& events) {
  std::optional<std::string> bytes = files.readAll(name);
  if (!bytes) {
    events.add("missing plist " + name);
    return {};
  }
  std::optional<PlistValue> root = PlistValue::parse(*bytes);
  // A readable list whose root is something else, such as an array, is treated like unreadable
  // bytes.
  if (!root || root->kind() != PlistValue::Kind::Dict) {
    events.add("bad plist " + name);
    return {};
  }
  // Copied into the return value, since root and its hold on the dictionary end here.
  return root->asDict();
}

}  // namespace engine
