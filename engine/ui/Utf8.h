#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Length in bytes of the well-formed UTF-8 sequence starting at `pos`, or 0 when the bytes there
// are not one (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
size_t sequenceLength(std::string_view text, size_t pos);

// The text with every malformed sequence left out, so whatever is kept is whole characters.
std::string wellFormed(std::string_view text);

// Characters (code points) in well-formed text.
size_t characterCount(std::string_view text);

// The first `count` characters of well-formed text.
std::string_view firstCharacters(std::string_view text, size_t count);

// Removes the last character of well-formed text; false when it is empty.
bool popBack(std::string& text);

}  // namespace engine::ui::utf8
