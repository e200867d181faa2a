#pragma once

#include "gif/CachedGifSprite.h"

// A packaged GIF asset rendered once, frame by frame, into the texture and sprite-frame caches;
// animating only switches the frame shown. Sprites of the same GIF share the cached frames.
class CacheGifData : public CachedGifSprite {
 public:
  static engine::RefPtr<CacheGifData> create(const char* path);

  virtual bool init(const char* path);

 private:
  CacheGifData() = default;
};
