#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct TextStyle {
  // A width above 0 wraps lines to it (Chinese between any two characters, other scripts at
  // blanks); a height above 0 fixes the picture's height and cuts what does not fit.
  Size dimensions;
  TextHAlignment hAlign = TextHAlignment::Left;
  TextVAlignment vAlign = TextVAlignment::Top;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

// The lines of the text as they will be set: "\n" breaks, and wrapping when a width is given.
std::vector<std::u32string> layoutLines(const Font& font, const std::u32string& text, float maxWidth);

// The size renderText gives the text, without drawing it.
Size measureText(const Font& font, const std::string& utf8, const TextStyle& style);

// The whole text as one picture; an empty picture for an empty text with no box. `size` receives
// the picture's size in pixels (the box when one is given).
Image renderText(const Font& font, const std::string& utf8, const TextStyle& style, Size& size);

}  // namespace engine
