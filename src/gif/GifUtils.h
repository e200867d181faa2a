#pragma once

#include <cstdio>

class GifUtils {
 public:
  // True when the next six bytes of f spell a GIF signature; f's position is left where it was.
  static bool isGifFile(FILE* f);
};
