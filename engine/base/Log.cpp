/*
 * Formats one line to stderr; the letters must follow the order of LogPriority.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

void log(LogPriority priority, std::string_view tag, std::string_view text) {
  static constexpr char letters[] = {'D', 'I', 'W', 'E'};
  // A string_view need not end in a null, so the lengths are passed explicitly.
  std::fprintf(stderr, "%c/%.*s: %.*s\n", letters[static_cast<int>(priority)], static_cast<int>(tag.size()), tag.data(),
               static_cast<int>(text.size()), text.data());
}

}  // namespace engine
