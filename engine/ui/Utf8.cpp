/*
 * Validates and cuts UTF-8 text in place, byte by byte. sequenceLength is the strict judge, and
 * wellFormed uses it to drop bad bytes. The counting and cutting functions only tell continuation
 * bytes from the rest, so they give whole characters only on text that is already well formed.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui::utf8 {

namespace {

bool isContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

size_t sequenceLength(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return 1;
  size_t length = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[pos + i]);
    if (!isContinuation(c)) return 0;
    code = (code << 6) | (c & 0x3F);
  }
  // Smallest code point allowed for each length, indexed by the length: C0 80 decodes to 0, below
  // 0x80, so it is refused as overlong.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

std::string wellFormed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const size_t n = sequenceLength(text, pos);
    // Skipping one byte, not the length the lead promised, saves a good character after a broken
    // one: E2 41 loses E2 and keeps 41.
    if (n == 0) {
      ++pos;
      continue;
    }
    out.append(text.substr(pos, n));
    pos += n;
  }
  return out;
}

size_t characterCount(std::string_view text) {
  size_t count = 0;
  for (char c : text)
    if (!isContinuation(static_cast<unsigned char>(c))) ++count;
  return count;
}

std::string_view firstCharacters(std::string_view text, size_t count) {
  size_t pos = 0;
  for (size_t seen = 0; pos < text.size(); ++pos) {
    // Stops at the lead byte of the character after the last one wanted, so that one keeps its
    // continuation bytes.
    if (!isContinuation(static_cast<unsigned char>(text[pos])) && seen++ == count) break;
  }
  return text.substr(0, pos);
}

bool popBack(std::string& text) {
  if (text.empty()) return false;
  size_t pos = text.size() - 1;
  while (pos > 0 && isContinuation(static_cast<unsigned char>(text[pos]))) --pos;
  text.erase(pos);
  return true;
}

}  // namespace engine::ui::utf8
