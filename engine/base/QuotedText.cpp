/*
 * Copies the text byte by byte, so multi-byte characters, tabs and carriage returns pass through
 * unchanged.
 */
#include "engine/base/QuotedText.h"

namespace engine {

std::string quotedText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace engine
