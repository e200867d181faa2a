#include "gif/CacheGif.h"

#include "gif/GIFMovie.h"
#include "gif/GifUtils.h"

engine::RefPtr<CacheGif> CacheGif::create(const char* path) {
  engine::RefPtr<CacheGif> sprite(new CacheGif());
  if (!sprite->init(path)) return nullptr;
  return sprite;
}

engine::RefPtr<CacheGif> CacheGif::create(FILE* f, const char* path) {
  engine::RefPtr<CacheGif> sprite(new CacheGif());
  if (!sprite->init(f, path)) return nullptr;
  return sprite;
}

CacheGif::~CacheGif() { frames.release(name); }

bool CacheGif::init(const char* path) { return init(path ? std::fopen(path, "rb") : nullptr, path); }

bool CacheGif::init(FILE* f, const char* path) {
  name = path ? path : "";
  if (!GifUtils::isGifFile(f)) {
    if (f) std::fclose(f);
    return false;
  }
  {
    GIFMovie movie;
    if (!movie.init(f)) return false;
    for (int i = 0; i < movie.frameCount(); ++i) {
      const GifFrame frame = movie.getGifFrameByIndex(static_cast<unsigned>(i));
      if (frame.bitmap && frame.bitmap->isValid()) addGifSpriteFrame(frame);
    }
  }
  if (frames.empty() || !initWithSpriteFrame(frames.front().getSpriteFrame())) return false;
  if (frames.size() >= 2) scheduleUpdate();
  return true;
}

void CacheGif::addGifSpriteFrame(const GifFrame& frame) {
  if (frame.index == -1 || frames.contains(frame.index)) return;
  frames.append(frame.delay, frame.index, getGifSpriteFrame(frame.bitmap, frame.index));
}

engine::SpriteFrame* CacheGif::getGifSpriteFrame(Bitmap* bm, int index) { return cachedSpriteFrame(bm, index); }

void CacheGif::updateGif(unsigned int ms) {
  if (const GifSprieFrame* entry = frames.advance(ms)) setSpriteFrame(entry->getSpriteFrame());
}

std::string CacheGif::getGifFrameName(int index) { return cachedFrameName(name, index); }
