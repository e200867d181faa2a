#pragma once

#include "engine/render/SpriteFrame.h"

// One frame of a cached GIF sprite: how long it shows, which frame of the GIF it is, and the
// sprite frame it holds a reference to.
class GifSprieFrame {
 public:
  GifSprieFrame(int delay, int index, engine::SpriteFrame* frame);
  virtual ~GifSprieFrame();
  GifSprieFrame(const GifSprieFrame&) = delete;
  GifSprieFrame& operator=(const GifSprieFrame&) = delete;

  int getDelay() const { return delay; }
  int getFrameIndex() const { return frameIndex; }
  engine::SpriteFrame* getSpriteFrame() const { return spriteFrame.get(); }
  void setSpriteFrame(engine::SpriteFrame* frame);

 private:
  int delay;
  int frameIndex;
  engine::RefPtr<engine::SpriteFrame> spriteFrame;
};
