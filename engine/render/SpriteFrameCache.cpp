/*
 * Finds, replaces and drops sprite frames in one map, whose entries own a reference each.
 */
#include "engine/render/SpriteFrameCache.h"

namespace engine {

SpriteFrame* SpriteFrameCache::find(const std::string& key) const {
  auto it = frames_.find(key);
  return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::add(SpriteFrame* frame, const std::string& key) {
  if (frame) frames_[key] = RefPtr<SpriteFrame>(frame);
}

void SpriteFrameCache::remove(const std::string& key) {
  frames_.erase(key);
}

void SpriteFrameCache::removeFramesOfTexture(const Texture* texture) {
  // A texture may have frames under several keys, so the whole map is scanned; add() keeps null
  // frames out.
  std::erase_if(frames_, [&](const auto& kv) { return kv.second->texture() == texture; });
}

void SpriteFrameCache::removeAll() {
  frames_.clear();
}

}  // namespace engine
