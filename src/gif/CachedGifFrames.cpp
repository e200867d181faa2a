/*
 * Keeps a list of frames with a looping clock over their delays. Each append lengthens the loop,
 * advance finds the entry due at the current time, and release takes frames nobody else holds out
 * of the engine's caches.
 */
#include "gif/CachedGifFrames.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "gif/GifBase.h"

bool CachedGifFrames::contains(int index) const {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->getFrameIndex() == index; });
}

void CachedGifFrames::append(int delay, int index, engine::SpriteFrame* frame) {
  list.push_back(std::make_unique<GifSprieFrame>(delay, index, frame));
  total += delay;
}

const GifSprieFrame* CachedGifFrames::advance(unsigned int ms) {
  elapsed += static_cast<int>(ms);
  // At most one loop is taken off per call. With delays 100 and 200, an elapsed time of 350
  // becomes 50 and selects the first entry.
  if (elapsed > total) elapsed -= total;
  int sum = 0;
  for (const auto& entry : list) {
    sum += entry->getDelay();
    // A frame keeps its last millisecond: with those delays, 100 still selects the first entry and
    // 101 the second.
    if (sum < elapsed) continue;
    if (entry->getFrameIndex() == shownIndex) return nullptr;
    shownIndex = entry->getFrameIndex();
    return entry.get();
  }
  return nullptr;
}

void CachedGifFrames::release(const std::string& name) {
  if (engine::hasCurrent()) {
    engine::Engine& eng = engine::current();
    for (const auto& entry : list) {
      engine::SpriteFrame* frame = entry->getSpriteFrame();
      if (!frame) continue;
      const std::string key = GifBase::cachedFrameName(name, entry->getFrameIndex());
      const int holders = frame->referenceCount();
      // Two holders are this list and the cache, provided the cache has this very frame under the
      // key; any further holder keeps it cached.
      const bool onlyCached = holders == 2 && eng.spriteFrames().find(key) == frame;
      if (holders != 1 && !onlyCached) continue;
      engine::Texture* texture = frame->texture();
      eng.textures().remove(texture);
      eng.spriteFrames().removeFramesOfTexture(texture);
    }
  }
  list.clear();
}
