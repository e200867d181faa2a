#include "gif/CacheGifData.h"

#include "engine/core/Engine.h"
#include "gif/GIFMovieData.h"

engine::RefPtr<CacheGifData> CacheGifData::create(const char* path) {
  engine::RefPtr<CacheGifData> sprite(new CacheGifData());
  if (!sprite->init(path)) return nullptr;
  return sprite;
}

CacheGifData::~CacheGifData() { frames.release(name); }

bool CacheGifData::init(const char* path) {
  if (!hasGifExtension(path)) return false;
  name = engine::current().files().fullPath(path);
  {
    GIFMovieData movie;
    if (!movie.init(name.c_str())) return false;
    for (int i = 0; i < movie.frameCount(); ++i) {
      const GifFrame frame = movie.getGifFrameByIndex(static_cast<unsigned>(i));
      if (frame.bitmap && frame.bitmap->isValid()) addGifSpriteFrame(frame);
    }
  }
  if (frames.empty() || !initWithSpriteFrame(frames.front().getSpriteFrame())) return false;
  if (frames.size() >= 2) scheduleUpdate();
  return true;
}

void CacheGifData::addGifSpriteFrame(const GifFrame& frame) {
  if (frame.index == -1 || frames.contains(frame.index)) return;
  frames.append(frame.delay, frame.index, getGifSpriteFrame(frame.bitmap, frame.index));
}

engine::SpriteFrame* CacheGifData::getGifSpriteFrame(Bitmap* bm, int index) { return cachedSpriteFrame(bm, index); }

void CacheGifData::updateGif(unsigned int ms) {
  if (const GifSprieFrame* entry = frames.advance(ms)) setSpriteFrame(entry->getSpriteFrame());
}

std::string CacheGifData::getGifFrameName(int index) { return cachedFrameName(name, index); }
