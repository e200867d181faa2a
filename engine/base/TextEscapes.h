#pragma once

#include <string>

namespace engine {

// A text in double quotes on one line, as the driver's tree shows it: line breaks as \n, and
// quotes and backslashes escaped.
std::string quotedText(const std::string& text);

// The other way for line breaks only: each "\n" written in a text file or a script line becomes
// a real line break; everything else stays as it is.
std::string unescapeLineBreaks(const std::string& text);

}  // namespace engine
