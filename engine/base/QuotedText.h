#pragma once

#include <string>

namespace engine {

// A text in double quotes on one line, as the driver's tree shows it: line breaks as \n, and
// quotes and backslashes escaped.
std::string quotedText(const std::string& text);

}  // namespace engine
