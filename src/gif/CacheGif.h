#pragma once

#include <cstdio>

#include "gif/CachedGifSprite.h"

// A GIF file read through a file handle, rendered once into the caches like CacheGifData.
class CacheGif : public CachedGifSprite {
 public:
  static engine::RefPtr<CacheGif> create(const char* path);
  // Takes the handle over: it is closed whatever the result.
  static engine::RefPtr<CacheGif> create(FILE* f, const char* path);

  virtual bool init(const char* path);
  virtual bool init(FILE* f, const char* path);

 private:
  CacheGif() = default;
};
