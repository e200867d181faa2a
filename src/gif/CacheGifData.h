#pragma once

#include "gif/CachedGifFrames.h"
#include "gif/GifBase.h"
#include "gif/GifFrame.h"

// A packaged GIF asset rendered once, frame by frame, into the texture and sprite-frame caches;
// animating only switches the frame shown. Sprites of the same GIF share the cached frames.
class CacheGifData : public GifBase {
 public:
  static engine::RefPtr<CacheGifData> create(const char* path);
  ~CacheGifData() override;

  void updateGif(unsigned int ms) override;
  std::string getGifFrameName(int index) override;
  virtual bool init(const char* path);
  virtual engine::SpriteFrame* getGifSpriteFrame(Bitmap* bm, int index);

  const CachedGifFrames& frameList() const { return frames; }

 private:
  CacheGifData() = default;
  void addGifSpriteFrame(const GifFrame& frame);

  CachedGifFrames frames;
};
