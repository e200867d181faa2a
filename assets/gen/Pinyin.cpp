/*
 * Pinyin with tone marks is rewritten word by word into plain letters with a tone digit at the
 * end. numberedPinyin cuts the text at blanks and hyphens, and syllable looks up each marked vowel
 * in a table built once on first use.
 */
#include "Pinyin.h"

#include <map>
#include <sstream>

namespace assetgen {

namespace {

struct Vowel {
  const char* plain;
  int tone;
};

const std::map<std::string, Vowel>& marks() {
  static const std::map<std::string, Vowel> table = {
      {"ā", {"a", 1}}, {"á", {"a", 2}}, {"ǎ", {"a", 3}}, {"à", {"a", 4}}, {"ē", {"e", 1}},
      {"é", {"e", 2}}, {"ě", {"e", 3}}, {"è", {"e", 4}}, {"ī", {"i", 1}}, {"í", {"i", 2}},
      {"ǐ", {"i", 3}}, {"ì", {"i", 4}}, {"ō", {"o", 1}}, {"ó", {"o", 2}}, {"ǒ", {"o", 3}},
      {"ò", {"o", 4}}, {"ū", {"u", 1}}, {"ú", {"u", 2}}, {"ǔ", {"u", 3}}, {"ù", {"u", 4}},
      {"ǖ", {"v", 1}}, {"ǘ", {"v", 2}}, {"ǚ", {"v", 3}}, {"ǜ", {"v", 4}}, {"ü", {"v", 0}}};
  return table;
}

std::string syllable(const std::string& marked) {
  std::string plain;
  int tone = 0;
  for (size_t i = 0; i < marked.size();) {
    // Every key of the table takes two bytes in UTF-8, so a byte with the high bit set is read
    // together with the next one.
    size_t length = (static_cast<unsigned char>(marked[i]) & 0x80) ? 2 : 1;
    auto it = marks().find(marked.substr(i, length));
    if (length == 2 && it != marks().end()) {
      plain += it->second.plain;
      // "ü" has tone 0 in the table and must not erase a tone already found in the syllable.
      tone = it->second.tone ? it->second.tone : tone;
    } else {
      plain += marked.substr(i, length);
    }
    i += length;
  }
  // The digit follows the last letter, not the marked vowel: "yuè" becomes "yue4".
  return tone ? plain + std::to_string(tone) : plain;
}

}  // namespace

std::string numberedPinyin(const std::string& marked) {
  std::string spaced = marked;
  for (char& c : spaced) {
    c = c == '-' ? ' ' : c;
  }
  std::istringstream in(spaced);
  std::string word;
  std::string out;
  while (in >> word) {
    if (word == "||") {
      continue;
    }
    out += (out.empty() ? "" : " ") + syllable(word);
  }
  return out;
}

}  // namespace assetgen
