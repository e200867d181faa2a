#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

// The frames of a frame animation and how long each is shown.
class Animation : public Ref {
 public:
  static RefPtr<Animation> create(std::vector<RefPtr<SpriteFrame>> frames = {}, float delayPerFrame = 0);
  // Each picture whole, loaded through the texture cache; a picture that cannot be had is left
  // out (the cache reports it).
  static RefPtr<Animation> createWithFiles(const std::vector<std::string>& files, float delayPerFrame);

  void addSpriteFrame(SpriteFrame* frame);
  void addSpriteFrameWithFile(const std::string& file);
  const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }
  void setDelayPerFrame(float seconds) { delay_ = seconds; }
  float delayPerFrame() const { return delay_; }
  // frames × delay; 0 for an animation with no frames.
  float duration() const { return static_cast<float>(frames_.size()) * delay_; }
  // True: when it ends the sprite shows again the frame it had when the animation started.
  void setRestoreOriginalFrame(bool on) { restore_ = on; }
  bool restoreOriginalFrame() const { return restore_; }

 private:
  Animation(std::vector<RefPtr<SpriteFrame>> frames, float delay);
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delay_;
  bool restore_ = false;
};

}  // namespace engine
