/*
 * Slices a word by byte arithmetic without decoding it: seven bytes count as two characters, and
 * index 2 yields bytes 3 to 5.
 */
#include "games/study/WordCharacters.h"

int wordCharacterCount(const std::string& word) {
  return static_cast<int>(word.size() / 3);
}

std::string wordCharacter(const std::string& word, int index) {
  if (index < 1 || index > wordCharacterCount(word)) return "";
  return word.substr(static_cast<size_t>(index - 1) * 3, 3);
}
