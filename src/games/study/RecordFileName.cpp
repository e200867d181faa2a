/*
 * Builds names and asks taken about each one; nothing is created or reserved here, so a name is
 * free only as of that call.
 */
#include "games/study/RecordFileName.h"

#include <cinttypes>
#include <cstdio>

std::string recordFileName(int64_t seconds, int number) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "image_%" PRId64 "_%d.png", seconds, number);
  return buffer;
}

std::string freeRecordFileName(int64_t seconds, const std::function<int()>& draw,
                               const std::function<bool(const std::string&)>& taken, int maxDraws) {
  for (int i = 0; i < maxDraws; ++i) {
    std::string name = recordFileName(seconds, draw());
    if (!taken(name)) return name;
  }
  // With numbers 1 and 2 taken this returns number 3; the loop ends only when taken returns false.
  for (int number = 1;; ++number) {
    std::string name = recordFileName(seconds, number);
    if (!taken(name)) return name;
  }
}
