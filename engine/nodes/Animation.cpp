/*
 * Drops null frames handed in by callers, both in create() and in addSpriteFrame().
 */
#include "engine/nodes/Animation.h"

#include "engine/core/Engine.h"

namespace engine {

Animation::Animation(std::vector<RefPtr<SpriteFrame>> frames, float delay)
    : frames_(std::move(frames)), delay_(delay) {}

RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame) {
  // A dropped frame also shortens the animation: three entries with one null, at 0.5 s each, last
  // 1 s.
  std::erase_if(frames, [](const RefPtr<SpriteFrame>& f) { return !f; });
  return RefPtr<Animation>(new Animation(std::move(frames), delayPerFrame));
}

RefPtr<Animation> Animation::createWithFiles(const std::vector<std::string>& files, float delayPerFrame) {
  RefPtr<Animation> a = create({}, delayPerFrame);
  // Files keep their order, and one listed twice is shown twice.
  for (const std::string& f : files) a->addSpriteFrameWithFile(f);
  return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (frame) frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
  if (Texture* t = current().textures().load(file)) frames_.push_back(SpriteFrame::create(t, {}, file));
}

}  // namespace engine
