/*
 * Recognises a GIF by its first bytes and then rewinds, so that a decoder can read the same handle
 * from the signature onwards.
 */
#include "gif/GifUtils.h"

#include <cstring>
#include <initializer_list>

bool GifUtils::isGifFile(FILE* f) {
  if (!f) return false;
  const long position = std::ftell(f);
  char signature[6];
  const size_t n = std::fread(signature, 1, sizeof signature, f);
  std::fseek(f, position, SEEK_SET);
  if (n != sizeof signature) return false;
  for (const char* known : {"GIF87a", "GIF89a", "GIFVER"}) {
    if (std::memcmp(signature, known, sizeof signature) == 0) return true;
  }
  return false;
}
