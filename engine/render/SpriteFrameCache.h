#pragma once

#include <map>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace engine {

// Sprite frames by key. The cache holds a reference to each frame it keeps.
class SpriteFrameCache {
 public:
  SpriteFrame* find(const std::string& key) const;
  // Replaces a frame under the same key; a null frame is ignored.
  void add(SpriteFrame* frame, const std::string& key);
  void remove(const std::string& key);
  // Every frame cut from the texture.
  void removeFramesOfTexture(const Texture* texture);
  void removeAll();
  size_t size() const { return frames_.size(); }

 private:
  std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
