#include "gif/GifSprieFrame.h"

GifSprieFrame::GifSprieFrame(int delay, int index, engine::SpriteFrame* frame)
    : delay(delay), frameIndex(index), spriteFrame(frame) {}

GifSprieFrame::~GifSprieFrame() = default;

// Taking the new frame before letting go of the old one keeps a frame set again alive.
void GifSprieFrame::setSpriteFrame(engine::SpriteFrame* frame) {
  engine::RefPtr<engine::SpriteFrame> next(frame);
  spriteFrame = next;
}
