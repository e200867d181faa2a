#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gif/GifSprieFrame.h"

// The frame list and time line of a cached GIF sprite: every frame rendered once into the caches,
// the animation only switching between them.
class CachedGifFrames {
 public:
  CachedGifFrames() = default;
  CachedGifFrames(const CachedGifFrames&) = delete;
  CachedGifFrames& operator=(const CachedGifFrames&) = delete;

  bool contains(int index) const;
  void append(int delay, int index, engine::SpriteFrame* frame);
  bool empty() const { return list.empty(); }
  size_t size() const { return list.size(); }
  const GifSprieFrame& front() const { return *list.front(); }
  int totalDuration() const { return total; }

  // Moves the time line on by ms; the entry to show when it is another frame than the one shown,
  // else null.
  const GifSprieFrame* advance(unsigned int ms);

  // Drops the textures and sprite frames no other sprite uses from the caches, then the list.
  // `name` is the GIF's name the frame keys are made from.
  void release(const std::string& name);

 private:
  int total = 0;
  int elapsed = 0;
  int shownIndex = -1;
  std::vector<std::unique_ptr<GifSprieFrame>> list;
};
