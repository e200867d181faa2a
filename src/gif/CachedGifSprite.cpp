/*
 * Fills the frame list from a movie's bitmaps, then lets elapsed time choose the entry shown. The
 * name must stay as it was while caching, because the destructor rebuilds the cache keys from it.
 */
#include "gif/CachedGifSprite.h"

CachedGifSprite::~CachedGifSprite() {
  frames.release(name);
}

void CachedGifSprite::addGifSpriteFrame(const GifFrame& frame) {
  if (frame.index == -1 || frames.contains(frame.index)) return;
  // The texture is made at once, since the movie draws its next frame into the same bitmap.
  frames.append(frame.delay, frame.index, getGifSpriteFrame(frame.bitmap, frame.index));
}

bool CachedGifSprite::startShowing() {
  if (frames.empty() || !initWithSpriteFrame(frames.front().getSpriteFrame())) return false;
  // A single frame never changes, so it gets no updates.
  if (frames.size() >= 2) scheduleUpdate();
  return true;
}

engine::SpriteFrame* CachedGifSprite::getGifSpriteFrame(Bitmap* bm, int index) {
  return cachedSpriteFrame(bm, index);
}

void CachedGifSprite::updateGif(unsigned int ms) {
  if (const GifSprieFrame* entry = frames.advance(ms)) setSpriteFrame(entry->getSpriteFrame());
}

std::string CachedGifSprite::getGifFrameName(int index) {
  return cachedFrameName(name, index);
}
