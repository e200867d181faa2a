#pragma once

#include <string>

namespace assetgen {

// "chuáng qián || míng-yuè" -> "chuang2 qian2 ming2 yue4": tone marks become tone digits (a
// syllable without a mark gets none, the neutral tone), "ü" becomes "v", "-" separates syllables
// and "||" placeholders are dropped. This is the form the speech synthesiser reads exactly.
std::string numberedPinyin(const std::string& marked);

}  // namespace assetgen
