#pragma once

#include <string>

// The words of the word cards are Chinese characters of three UTF-8 bytes each.
// How many whole 3-byte characters the word holds.
int wordCharacterCount(const std::string& word);
// Character `index` (from 1): the 3 bytes from byte 3 × (index - 1); "" when there is none.
std::string wordCharacter(const std::string& word, int index);
