/*
 * Holds the process-wide switches and a cached book dictionary, and converts UTF-8 text to UTF-16.
 * Both converters rely on decodeOne, which reads one sequence and reports its length. One of them
 * takes just the first character and prints it high byte first as hex; the other walks to the
 * terminating zero and writes each code low byte first.
 */
#include "common/GameUtil.h"

#include <cstdint>
#include <optional>

#include "engine/core/Engine.h"

bool GameUtil::isSoundOpen = true;
bool GameUtil::isEffectOpen = true;
int GameUtil::fcmMinute = 60;
bool GameUtil::isFcmThreadStart = false;
engine::PlistValue::Dict GameUtil::bookDict;

engine::PlistValue::Dict GameUtil::getBookDictInstance() {
  // An empty cache doubles as the "not loaded" mark, so when the file gives no usable entry the
  // next call reads it again.
  if (bookDict.empty()) {
    engine::Engine& e = engine::current();
    const engine::PlistValue::Dict file = engine::readPlistDictionary(e.files(), "books.plist", e.events());
    auto entry = file.find("dict");
    if (entry != file.end() && entry->second.kind() == engine::PlistValue::Kind::Dict)
      bookDict = entry->second.asDict();
  }
  return bookDict;
}

namespace {

bool isContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Decodes one 1-3 byte sequence at `p`; sets `length` to its byte count.
std::optional<uint16_t> decodeOne(const unsigned char* p, int& length) {
  // A zero byte matches no branch, which is how an empty text ends up without a code. The &&
  // chains below stop at the first byte that is no continuation, so a sequence cut short by the
  // terminator is not read past it.
  if (p[0] >= 0x01 && p[0] <= 0x7F) {
    length = 1;
    return p[0];
  }
  if ((p[0] & 0xE0) == 0xC0 && isContinuation(p[1])) {
    length = 2;
    return static_cast<uint16_t>(((p[0] & 0x1F) << 6) | (p[1] & 0x3F));
  }
  if ((p[0] & 0xF0) == 0xE0 && isContinuation(p[1]) && isContinuation(p[2])) {
    length = 3;
    // The bytes E4 B8 AD give 0x4000 | 0xE00 | 0x2D = 0x4E2D.
    return static_cast<uint16_t>(((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
  }
  return std::nullopt;
}

}  // namespace

std::string GameUtil::getFontUnicode16Str(const std::string& text) {
  int length = 0;
  std::optional<uint16_t> code = decodeOne(reinterpret_cast<const unsigned char*>(text.c_str()), length);
  if (!code) return {};
  const char bytes[2] = {static_cast<char>(*code >> 8), static_cast<char>(*code & 0xFF)};
  return toTheHex(std::string(bytes, 2));
}

int GameUtil::Utf8ToUnicode(const char* source, char* destination) {
  const auto* p = reinterpret_cast<const unsigned char*>(source);
  int written = 0;
  while (*p) {
    int length = 0;
    std::optional<uint16_t> code = decodeOne(p, length);
    // The codes before the bad byte are already in the destination then, but no terminator follows
    // them.
    if (!code) return -1;
    destination[written++] = static_cast<char>(*code & 0xFF);
    destination[written++] = static_cast<char>(*code >> 8);
    p += length;
  }
  destination[written] = 0;
  destination[written + 1] = 0;
  return written;
}

std::string GameUtil::toTheHex(const std::string& bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}
