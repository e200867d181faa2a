#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

// The outgoing screen turns edge-on about the window's middle, then the incoming one turns in,
// over black. Flip in x turns about the vertical axis, flip in y about the horizontal one.
class FlipTransition : public TransitionScene {
 protected:
  FlipTransition(float duration, const RefPtr<Scene>& scene, bool aboutVertical)
      : TransitionScene(duration, scene), aboutVertical_(aboutVertical) {}
  void drawTransition(Renderer& renderer, const AffineTransform& toWindow, float t) override;

 private:
  bool aboutVertical_;
};

class FlipXTransition : public FlipTransition {
 public:
  static RefPtr<FlipXTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  FlipXTransition(float duration, const RefPtr<Scene>& scene) : FlipTransition(duration, scene, true) {}
};

class FlipYTransition : public FlipTransition {
 public:
  static RefPtr<FlipYTransition> create(float duration, const RefPtr<Scene>& scene);

 protected:
  FlipYTransition(float duration, const RefPtr<Scene>& scene) : FlipTransition(duration, scene, false) {}
};

}  // namespace engine
