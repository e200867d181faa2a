#pragma once

#include <cstdio>

#include "gif/CachedGifFrames.h"
#include "gif/GifBase.h"
#include "gif/GifFrame.h"

// A GIF file read through a file handle, rendered once into the caches like CacheGifData.
class CacheGif : public GifBase {
 public:
  static engine::RefPtr<CacheGif> create(const char* path);
  // Takes the handle over: it is closed whatever the result.
  static engine::RefPtr<CacheGif> create(FILE* f, const char* path);
  ~CacheGif() override;

  void updateGif(unsigned int ms) override;
  std::string getGifFrameName(int index) override;
  virtual bool init(const char* path);
  virtual bool init(FILE* f, const char* path);
  virtual engine::SpriteFrame* getGifSpriteFrame(Bitmap* bm, int index);

  const CachedGifFrames& frameList() const { return frames; }

 private:
  CacheGif() = default;
  void addGifSpriteFrame(const GifFrame& frame);

  CachedGifFrames frames;
};
