#pragma once

#include <string>

#include "engine/storage/PlistValue.h"

// Process-wide switches and text helpers shared by the screens. Nothing here is persisted.
class GameUtil {
 public:
  static bool isSoundOpen;
  static bool isEffectOpen;
  static int fcmMinute;
  static bool isFcmThreadStart;
  static engine::PlistValue::Dict bookDict;

  // The "dict" entry of the packaged "books.plist", read on the first call that finds the
  // dictionary empty; a copy.
  static engine::PlistValue::Dict getBookDictInstance();

  // The UTF-16 code of the first character of a UTF-8 text as four upper-case hex digits
  // ("中" gives "4E2D"); "" for an empty text or one that does not start with a 1-3 byte sequence.
  static std::string getFontUnicode16Str(const std::string& text);
  // Converts zero-terminated UTF-8 (1-3 byte sequences) to UTF-16LE followed by a two-byte zero.
  // Returns the bytes written without the terminator, or -1 at the first byte that fits no sequence.
  // `destination` must hold twice the number of characters plus two bytes.
  static int Utf8ToUnicode(const char* source, char* destination);
  // Each byte as two upper-case hex digits, high nibble first.
  static std::string toTheHex(const std::string& bytes);
};
